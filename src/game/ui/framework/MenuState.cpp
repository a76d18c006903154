/*
 * Keeps a menu state's root panel and canvas group in step with its switches. Each setter stores
 * its switch and then recomputes the combined result, so the setters may be called in any order.
 */
#include "game/ui/framework/MenuState.h"

#include "engine/ui/CanvasGroup.h"

namespace Velmorian {

void MenuState::Describe(Type<MenuState>& type) {
    type.Field("id", &MenuState::m_id);
    type.Field("stackFlags", &MenuState::m_stackFlags);
    type.Field("rootPanel", &MenuState::m_rootPanel);
    type.Field("canvasGroup", &MenuState::m_canvasGroup);
    type.Field("firstSelected", &MenuState::m_firstSelected);
}

void MenuState::SetVisibleInHierarchy(bool visible) {
    m_visibleInHierarchy = visible;
    UpdateVisibility();
}

void MenuState::SetVisibleSelf(bool visible) {
    m_visibleSelf = visible;
    UpdateVisibility();
}

void MenuState::SetHasFocusInHierarchy(bool hasFocus) {
    m_hasFocusInHierarchy = hasFocus;
    UpdateCanvasGroupState();
}

void MenuState::SetHasFocusSelf(bool hasFocus) {
    m_hasFocusSelf = hasFocus;
    UpdateCanvasGroupState();
}

void MenuState::OnCreate() {
    // Applies the initial switches: the machine's are still off, so the panel starts hidden and
    // the group not interactable until the state is entered.
    UpdateVisibility();
    UpdateCanvasGroupState();
}

void MenuState::OnEnter() {
    // An override of OnShow still sees IsOpen() as false here, while OnHide during OnExit still
    // sees it as true.
    OnShow();
    m_isOpen = true;
}

void MenuState::OnExit() {
    OnHide();
    m_isOpen = false;
}

void MenuState::UpdateVisibility() {
    if (m_rootPanel) m_rootPanel->SetActive(m_visibleInHierarchy && m_visibleSelf);
}

void MenuState::UpdateCanvasGroupState() {
    if (m_canvasGroup) m_canvasGroup->SetInteractable(m_hasFocusInHierarchy && m_hasFocusSelf);
}

}
