/*
 * Exposes the side bar's wired events and operations by name, and swaps the opening button for the
 * bar when pressed.
 */
#include "game/player/touch/MenuSidebar.h"

namespace Velmorian {

void MenuSidebar::Describe(Type<MenuSidebar>& type) {
    type.Field("onOpen", &MenuSidebar::m_onOpen);
    type.Field("onClose", &MenuSidebar::m_onClose);
    type.Field("onForceClose", &MenuSidebar::m_onForceClose);
    type.Message("Open", &MenuSidebar::Open);
    type.Message("Close", &MenuSidebar::Close);
    type.Message("ForceClose", &MenuSidebar::ForceClose);
}

void MenuSidebarButton::Describe(Type<MenuSidebarButton>& type) {
    type.Field("sideBar", &MenuSidebarButton::m_sideBar);
    type.Field("questTracker", &MenuSidebarButton::m_questTracker);
    type.Message("OpenSideBar", &MenuSidebarButton::OpenSideBar);
}

void MenuSidebarButton::OpenSideBar() {
    // The bar is switched on before its opening event is raised, so what is wired to it finds the
    // bar active. The reference must be set and its object must carry a MenuSidebar, as neither is
    // checked.
    m_sideBar->SetActive(true);
    m_sideBar->GetComponent<MenuSidebar>()->Open();
    Owner().SetActive(false);
    // The tracker is optional. This only hides it and the button; showing them again is not done
    // here.
    if (m_questTracker) m_questTracker->SetActive(false);
}

}
