/*
 * Connects the debug console to the game: one component turns keys, touches and buttons into
 * opening and closing, and the other halts the game while the console is open. InputHandler calls
 * DebugConsole, which changes its state and then calls the registered PauseHandler. PauseHandler
 * remembers the time scale and cursor lock between the two calls, so each pause has to be followed
 * by its own unpause.
 */
#include "game/devtools/console/ConsoleHandlers.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "game/player/camera/SimpleRpgCamera.h"
#include "game/player/root/PlayerController.h"
#include "game/ui/hud/UIInterface.h"

namespace Velmorian {

void InputHandler::Describe(Type<InputHandler>& type) {
    type.Field("allowInReleaseBuild", &InputHandler::m_allowInReleaseBuild);
    type.Field("key", &InputHandler::m_key);
    type.Field("openConsoleButton", &InputHandler::m_openConsoleButton);
    type.Field("closeConsoleButton", &InputHandler::m_closeConsoleButton);
}

void InputHandler::OnStart() {
    if (m_openConsoleButton) {
        m_openConsoleButton->Clicked.Add(this, &InputHandler::HandleOpenConsoleButtonClicked);
        // The flag decides whether the opening button is visible, just as it gates the key and the
        // tap in OnUpdate. The closing button and Escape do not depend on it.
        m_openConsoleButton->Owner().SetActive(m_allowInReleaseBuild);
    }
    if (m_closeConsoleButton) m_closeConsoleButton->Clicked.Add(this, &InputHandler::HandleCloseConsoleButtonClicked);
}

void InputHandler::OnUpdate() {
    // Polled before the flag is tested, since the method also tracks which fingers are down.
    // Skipping it on some frames would miss lifted fingers and spoil later counts.
    const bool tapped = TappedWithThreeFingers();
    if (!m_allowInReleaseBuild || !(Input::KeyPressed(m_key) || tapped)) return;
    if (DebugConsole::IsOpen())
        Close();
    else
        Open();
}

// Escape closes it too, unless it ended the typing on the command line. After the frame's updates, so that whatever
// else answers Escape has seen the console open and left the key to it.
void InputHandler::OnLateUpdate() {
    if (DebugConsole::IsOpen() && Input::KeyPressed("Escape") && !Input::IsTextEntry()) Close();
}

bool InputHandler::TappedWithThreeFingers() {
    bool tapped = false;
    for (const PointerEvent& event : Input::PointerEvents()) {
        if (event.pointer == PointerEvent::MOUSE) continue;
        if (event.kind == PointerEvent::Kind::Up) {
            m_fingersDown.erase(event.pointer);
        } else if (event.kind == PointerEvent::Kind::Down && m_fingersDown.insert(event.pointer).second) {
            // Only the step from two fingers to three counts. A fourth finger makes the size 4 and
            // does not toggle again, and a repeated Down for a known finger is not inserted at
            // all.
            tapped = tapped || m_fingersDown.size() == 3;
        }
    }
    return tapped;
}

void InputHandler::Open() {
    DebugConsole::Open();
    if (m_openConsoleButton) m_openConsoleButton->Owner().SetActive(false);
}

void InputHandler::Close() {
    DebugConsole::Close();
    if (m_openConsoleButton) m_openConsoleButton->Owner().SetActive(m_allowInReleaseBuild);
}

void InputHandler::HandleOpenConsoleButtonClicked() {
    if (!DebugConsole::IsOpen()) Open();
}

void InputHandler::HandleCloseConsoleButtonClicked() {
    if (DebugConsole::IsOpen()) Close();
}

void PauseHandler::OnStart() {
    // A handler beside a console that was turned away must not replace the live console's own.
    if (!DebugConsole::PauseHandler()) DebugConsole::SetPauseHandler(*this, this);
}

void PauseHandler::OnDestroy() {
    // Only its own registration is withdrawn, so a handler that never took over leaves the live
    // one in place.
    if (DebugConsole::PauseHandler() == this) DebugConsole::SetPauseHandler(*this, nullptr);
}

void PauseHandler::OnDebugConsolePause() {
    // Saved before time is stopped: a game running at 0.5 returns to 0.5. DebugConsole::Open does
    // nothing on an open console, so a second pause cannot overwrite the saved value with 0.
    m_oldTimescale = Engine::Time::Scale();
    Engine::Time::SetScale(0.0f);
    // The pointer is needed for the window.
    m_cursorWasLocked = Screen::IsCursorLocked();
    Screen::SetCursorLocked(false);
    if (PlayerController* player = PlayerController::GetInstance()) {
        player->FollowCamera().SetControllable(false);
        player->SetControllable(false);
    }
    if (UIInterface* hud = UIInterface::Instance()) hud->SetVisibleSelf(false);
}

void PauseHandler::OnDebugConsoleUnpause() {
    Engine::Time::SetScale(m_oldTimescale);
    Screen::SetCursorLocked(m_cursorWasLocked);
    // The hero is looked up again because it may have changed or gone since the pause.
    if (PlayerController* player = PlayerController::GetInstance()) {
        player->FollowCamera().SetControllable(true);
        player->SetControllable(true);
    }
    if (UIInterface* hud = UIInterface::Instance()) hud->SetVisibleSelf(true);
}

}
