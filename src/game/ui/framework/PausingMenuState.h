#pragma once

#include "game/ui/framework/MenuState.h"

namespace Velmorian {

class MenuStateMachine;

/// A screen or menu that stops the game clock while it is open, and opens and closes itself on its machine.
class PausingMenuState : public MenuState {
public:
    static void Describe(Type<PausingMenuState>& type);

    /// Both do nothing when the state is already where they would take it.
    void Open();
    void Close();

protected:
    void OnEnter() override;
    void OnExit() override;

    /// Whether nothing but play lies below: the top of the stack is the HUD, which holds the mouse for looking.
    bool OverPlay() const;

    Ref<MenuStateMachine> m_menuStateMachine;
};

}
