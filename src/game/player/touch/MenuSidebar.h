#pragma once

#include "game/Common.h"

namespace Velmorian {

/// A bar of further buttons. What opening and closing do is wired to it.
class MenuSidebar final : public Component {
public:
    static void Describe(Type<MenuSidebar>& type);

    void Open() { m_onOpen(); }
    void Close() { m_onClose(); }
    /// Without the flourish of Close.
    void ForceClose() { m_onForceClose(); }

private:
    WiredEvent<> m_onOpen;
    WiredEvent<> m_onClose;
    WiredEvent<> m_onForceClose;
};

/// Gives its own place, and the quest tracker's, to the side bar.
class MenuSidebarButton final : public Component {
public:
    static void Describe(Type<MenuSidebarButton>& type);

    void OpenSideBar();

private:
    Ref<GameObject> m_sideBar;
    Ref<GameObject> m_questTracker;
};

}
