#pragma once

#include "game/ui/framework/MenuState.h"

namespace Velmorian {

/// The stack of open screens. It knows no screen by class: they push their own ID while closed and pop while open, and
/// content wires their events to the three messages "ChangeState", "PushState" and "PopState".
class MenuStateMachine final : public Component {
public:
    static void Describe(Type<MenuStateMachine>& type);

    /// Entered at the first frame, unless it is empty.
    const std::string& StartState() const { return m_startState; }
    void SetStartState(std::string stateID) { m_startState = std::move(stateID); }

    /// Closes all states, even when the ID is unknown, and opens that one.
    void ChangeState(std::string_view stateID);
    /// Does not test whether the state is open already.
    void PushState(std::string_view stateID);
    /// Closes the top state, whichever it is.
    void PopState();

    MenuState* FindState(std::string_view stateID) const;
    MenuState* TopState() const { return m_stateStack.empty() ? nullptr : m_stateStack.back().Get(); }

private:
    using Step = void (MenuState::*)();

    void OnStart() override;
    void OnUpdate() override;
    void OnEnable() override { UpdateMouseCapture(); }
    void OnDisable() override { UpdateMouseCapture(); }

    MenuState* RequireState(std::string_view stateID) const;
    void ClearAll();
    void Enter(MenuState& state);
    void ApplyToCovered(MenuStackFlags cover, Step focusStep, Step visibilityStep);
    void WalkDown(MenuStackFlags stopAt, Step step);
    void HandleStackChanged();
    void UpdateMouseCapture();

    std::string m_startState;
    std::vector<Ref<MenuState>> m_states;

    std::vector<Ref<MenuState>> m_stateStack;  ///< Bottom first.
    std::size_t m_updateOrderStart = 0;
    bool m_capturesMouse = false;
};

}
