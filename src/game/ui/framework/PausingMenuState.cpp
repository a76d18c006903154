/*
 * Ties the game clock to a menu state's time on the stack: entering pauses it and leaving resumes
 * it, however the state was pushed or popped.
 */
#include "game/ui/framework/PausingMenuState.h"

#include "game/core/time/TimeManager.h"
#include "game/ui/framework/MenuStateMachine.h"

namespace Velmorian {

void PausingMenuState::Describe(Type<PausingMenuState>& type) {
    type.Base<MenuState>();
    type.Field("menuStateMachine", &PausingMenuState::m_menuStateMachine);
}

void PausingMenuState::Open() {
    if (!IsOpen()) m_menuStateMachine->PushState(ID());
}

void PausingMenuState::Close() {
    if (IsOpen()) m_menuStateMachine->PopState();
}

void PausingMenuState::OnEnter() {
    MenuState::OnEnter();
    TimeManager::Pause();
}

void PausingMenuState::OnExit() {
    MenuState::OnExit();
    TimeManager::UnPause();
}

bool PausingMenuState::OverPlay() const {
    const MenuState* top = m_menuStateMachine->TopState();
    // An empty stack counts as play too, so a machine without a HUD state gives true.
    return !top || top->CapturesMouse();
}

}
