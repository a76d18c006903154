/*
 * Scrolls a pair of equal texts by moving their common root to the left. m_waited is the sole
 * clock: the offset is worked out from it anew in OnUpdate, and setting it to zero restarts the
 * delay.
 */
#include "game/ui/framework/UIScrollingText.h"

#include "engine/ui/Text.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {

void UIScrollingText::Describe(Type<UIScrollingText>& type) {
    type.Field("layoutRoot", &UIScrollingText::m_layoutRoot);
    type.Field("mainTextField", &UIScrollingText::m_mainTextField);
    type.Field("secondaryTextField", &UIScrollingText::m_secondaryTextField);
    type.Field("scrollSpeed", &UIScrollingText::m_scrollSpeed);
    type.Field("scrollDelay", &UIScrollingText::m_scrollDelay);
    type.Message("SetText", &UIScrollingText::SetText);
}

const std::string& UIScrollingText::GetText() const {
    return m_mainTextField->GetText();
}

void UIScrollingText::SetText(std::string_view text) {
    m_mainTextField->SetText(text);
    m_secondaryTextField->SetText(text);
    m_layoutRoot->SetAnchoredPosition({});
    m_waited = 0.0f;
}

void UIScrollingText::OnUpdate() {
    const bool isTooWide = m_mainTextField->GetRect().Size().x > Ref(GetComponent<RectTransform>())->Size().x;
    m_secondaryTextField->SetEnabled(isTooWide);
    m_waited = isTooWide ? m_waited + TimeManager::DeltaTime() : 0.0f;

    // With the default delay and speed, 2.5 seconds give (2.5 - 1.5) * 40 = 40 units. The test for
    // scrolled > 0 below matters when the copy's left edge is at 0: without it, the clock would be
    // reset during the delay and never get past it.
    float scrolled = std::max(m_waited - m_scrollDelay, 0.0f) * m_scrollSpeed;
    // The copy now stands where the text began.
    if (scrolled > 0.0f && scrolled >= m_secondaryTextField->GetRect().RectInParent().min.x) scrolled = m_waited = 0.0f;
    m_layoutRoot->SetAnchoredPosition({-scrolled, 0.0f});
}

}
