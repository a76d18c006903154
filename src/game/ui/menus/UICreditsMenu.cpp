/*
 * Rolls the credits from top to bottom each time the menu is entered, then lets the player scroll.
 * The scroll position runs from 1 at the top to 0 at the bottom, and manual scrolling stays off
 * until it gets there.
 */
#include "game/ui/menus/UICreditsMenu.h"

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {

void UICreditsMenu::Describe(Type<UICreditsMenu>& type) {
    type.Base<UISubMenu>();
    type.Field("creditsContent", &UICreditsMenu::m_creditsContent);
    type.Field("creditsField", &UICreditsMenu::m_creditsField);
    type.Field("scrollView", &UICreditsMenu::m_scrollView);
    type.Field("creditsLayout", &UICreditsMenu::m_creditsLayout);
    type.Field("scrollSpeed", &UICreditsMenu::m_scrollSpeed);
    type.Field("startTopPadding", &UICreditsMenu::m_startTopPadding);
    type.Field("endTopPadding", &UICreditsMenu::m_endTopPadding);
}

void UICreditsMenu::OnEnter() {
    UISubMenu::OnEnter();
    m_creditsField->SetText(m_creditsContent);
    SetTopPadding(m_startTopPadding);
    m_isDoneScrolling = false;
    m_scrollView->SetHorizontal(false);
    m_scrollView->SetVertical(false);
    m_scrollView->SetVerticalPosition(1.0f);
}

void UICreditsMenu::OnMenuUpdate() {
    if (m_isDoneScrolling) return;
    // The speed is a share of the whole height per second: at 0.05 the roll takes 20 seconds.
    // Unscaled time keeps it moving while the game is paused.
    const float position = m_scrollView->VerticalPosition() - m_scrollSpeed * TimeManager::UnscaledDeltaTime();
    m_isDoneScrolling = position <= 0.0f;
    if (m_isDoneScrolling) SetTopPadding(m_endTopPadding);
    m_scrollView->SetVerticalPosition(position);
    m_scrollView->SetVertical(m_isDoneScrolling);
}

void UICreditsMenu::SetTopPadding(float padding) {
    Padding edges = m_creditsLayout->GetPadding();
    edges.top = padding;
    m_creditsLayout->SetPadding(edges);
    // Laid out at once, because both callers set the scroll position next, and it must apply to
    // the new height.
    LayOut(Owner());
}

}
