/*
 * Turns a finished press into at most one of four wired events, deciding everything on release and
 * keeping no state between presses.
 */
#include "game/player/touch/SwipeArea.h"

#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Velmorian {

void SwipeArea::Describe(Type<SwipeArea>& type) {
    type.Field("axisOption", &SwipeArea::m_axisOption);
    type.Field("minSwipeDistance", &SwipeArea::m_minSwipeDistance);
    type.Field("swipeUp", &SwipeArea::m_swipeUp);
    type.Field("swipeDown", &SwipeArea::m_swipeDown);
    type.Field("swipeLeft", &SwipeArea::m_swipeLeft);
    type.Field("swipeRight", &SwipeArea::m_swipeRight);
}

void SwipeArea::OnPointerUp(const Pointer& pointer) {
    const RectTransform& transform = *GetComponent<RectTransform>();
    // Both points are converted first, so the minimum distance counts in the area's local units.
    // With a minimum of 50, a horizontal swipe of -80 raises the left event and one of 30 raises
    // nothing.
    const Vec2 swipe = transform.ScreenToLocal(pointer.position) - transform.ScreenToLocal(pointer.pressPosition);
    const bool isVertical = m_axisOption == AxisOption::OnlyVertical;
    const float length = isVertical ? swipe.y : swipe.x;
    if (std::abs(length) < m_minSwipeDistance) return;
    if (isVertical)
        length >= 0.0f ? m_swipeUp() : m_swipeDown();
    else
        length >= 0.0f ? m_swipeRight() : m_swipeLeft();
}

}
