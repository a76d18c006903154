#pragma once

#include "game/ui/framework/MenuState.h"

namespace Velmorian {

/// A screen that was reached from another one. Content wires "onGoBack" to the way back.
class UISubMenu : public MenuState {
public:
    static void Describe(Type<UISubMenu>& type) {
        type.Base<MenuState>();
        type.Field("onGoBack", &UISubMenu::m_onGoBack);
        type.Message("GoBack", &UISubMenu::GoBack);
    }

    void GoBack() { m_onGoBack(); }

private:
    WiredEvent<> m_onGoBack;
};

}
