#pragma once

#include <set>

#include "game/devtools/console/DebugConsole.h"

namespace Engine {
class Button;
}

namespace Velmorian {

/// Opens and closes the console: by its key, by a tap of three fingers at once, and by two on-screen buttons.
class InputHandler final : public Component {
public:
    static void Describe(Type<InputHandler>& type);

    void Open();
    void Close();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void HandleOpenConsoleButtonClicked();
    void HandleCloseConsoleButtonClicked();
    bool TappedWithThreeFingers();

    bool m_allowInReleaseBuild = false;
    Name m_key = "`";
    Ref<Button> m_openConsoleButton;
    Ref<Button> m_closeConsoleButton;
    std::set<int> m_fingersDown;
};

/// While the console is open: time stands still (until the game clock next writes the scale), the hero and the follow
/// camera take no input, and the HUD is hidden. Closing always gives all of these back.
class PauseHandler final : public Component, public IPauseHandler {
public:
    static void Describe(Type<PauseHandler>&) {}

    void OnDebugConsolePause() override;
    void OnDebugConsoleUnpause() override;

private:
    void OnStart() override;
    void OnDestroy() override;

    float m_oldTimescale = 1.0f;
    bool m_cursorWasLocked = false;
};

}
