#include "game/ui/framework/MenuStateMachine.h"

#include "engine/platform/Screen.h"

namespace Velmorian {

void MenuStateMachine::Describe(Type<MenuStateMachine>& type) {
    type.Field("startState", &MenuStateMachine::m_startState);
    type.Field("states", &MenuStateMachine::m_states);
    type.Message("ChangeState", &MenuStateMachine::ChangeState);
    type.Message("PushState", &MenuStateMachine::PushState);
    type.Message("PopState", &MenuStateMachine::PopState);
}

void MenuStateMachine::ChangeState(std::string_view stateID) {
    ClearAll();
    if (MenuState* state = RequireState(stateID)) Enter(*state);
}

void MenuStateMachine::PushState(std::string_view stateID) {
    MenuState* state = RequireState(stateID);
    if (!state) return;
    ApplyToCovered(state->StackFlags(), &MenuState::OnFocusExit, &MenuState::OnHide);
    Enter(*state);
}

void MenuStateMachine::PopState() {
    if (m_stateStack.empty()) return;
    const Ref<MenuState> state = m_stateStack.back();
    m_stateStack.pop_back();
    Guarded(state, [&] { state->OnExit(); });
    ApplyToCovered(state->StackFlags(), &MenuState::OnFocusEnter, &MenuState::OnShow);
    HandleStackChanged();
}

MenuState* MenuStateMachine::FindState(std::string_view stateID) const {
    for (MenuState* state : m_states)
        if (state && state->ID() == stateID) return state;
    return nullptr;
}

void MenuStateMachine::OnStart() {
    if (!m_startState.empty()) ChangeState(m_startState);
}

void MenuStateMachine::OnUpdate() {
    // By index, as a state may push or pop.
    for (std::size_t index = m_updateOrderStart; index < m_stateStack.size(); ++index)
        m_stateStack[index]->OnMenuUpdate();
}

MenuState* MenuStateMachine::RequireState(std::string_view stateID) const {
    MenuState* state = FindState(stateID);
    if (!state) Log::Error(this, "Could not find menu state with ID {0}", stateID);
    return state;
}

void MenuStateMachine::ClearAll() {
    for (const Ref<MenuState>& state : std::exchange(m_stateStack, {})) state->OnExit();
    HandleStackChanged();
}

void MenuStateMachine::Enter(MenuState& state) {
    // A screen that fails half way is showing all the same, and must be on the stack to be closed.
    Guarded(&state, [&] { state.OnEnter(); });
    state.OnFocusEnter();
    m_stateStack.emplace_back(state);
    HandleStackChanged();
}

void MenuStateMachine::ApplyToCovered(MenuStackFlags cover, Step focusStep, Step visibilityStep) {
    if (cover >= MenuStackFlags::DrawOnly) WalkDown(MenuStackFlags::DrawOnly, focusStep);
    if (cover >= MenuStackFlags::HideAndDontUpdate) WalkDown(MenuStackFlags::HideAndDontUpdate, visibilityStep);
}

// What lies below a state that covers this much had its step when that state came or went.
void MenuStateMachine::WalkDown(MenuStackFlags stopAt, Step step) {
    for (std::size_t index = m_stateStack.size(); index-- > 0;) {
        MenuState& state = *m_stateStack.at(index);
        (state.*step)();
        if (state.StackFlags() >= stopAt) break;
    }
}

void MenuStateMachine::HandleStackChanged() {
    m_updateOrderStart = 0;
    for (std::size_t index = 0; index < m_stateStack.size(); ++index)
        if (m_stateStack[index]->StackFlags() != MenuStackFlags::DrawAndUpdate) m_updateOrderStart = index;
    UpdateMouseCapture();
}

// Only a change is passed on, so that a trade window's machine does not undo what the HUD's has asked for.
void MenuStateMachine::UpdateMouseCapture() {
    const bool captures = IsActiveAndEnabled() && TopState() && TopState()->CapturesMouse();
    if (std::exchange(m_capturesMouse, captures) != captures) Screen::SetCursorLocked(captures);
}

}
