/*
 * Turns finger drags inside a rectangle into look movement for MobileInputAdapter. A press stores
 * the starting point, each drag writes the scaled step since the last point, and a release resets
 * the motion.
 */
#include "game/player/touch/TouchPad.h"

#include "engine/ui/RectTransform.h"
#include "game/player/touch/MobileInputAdapter.h"

namespace Velmorian {

void TouchPad::Describe(Type<TouchPad>& type) {
    type.Field("axesToUse", &TouchPad::m_axesToUse);
    type.Field("sensitivity", &TouchPad::m_sensitivity);
    type.Message("ResetAxisValues", &TouchPad::ResetAxisValues);
}

void TouchPad::ResetAxisValues() {
    MobileInputAdapter::ResetMouseMotion();
}

void TouchPad::OnPointerDown(const Pointer& pointer) {
    m_isPointerDown = true;
    // Without this the first drag would measure its step from where the previous touch ended, and
    // the view would jump.
    m_pointerPos = GetComponent<RectTransform>()->ScreenToLocal(pointer.position);
}

void TouchPad::OnPointerUp(const Pointer& /*pointer*/) {
    m_isPointerDown = false;
    ResetAxisValues();
}

void TouchPad::OnDrag(const Pointer& pointer) {
    if (!m_isPointerDown) return;
    const RectTransform& transform = *GetComponent<RectTransform>();
    const Vec2 previous = std::exchange(m_pointerPos, transform.ScreenToLocal(pointer.position));
    // Leaving the rectangle counts as a release. Later drags are then ignored, even back inside,
    // until a new press.
    if (!transform.LocalRect().Contains(m_pointerPos)) {
        OnPointerUp(pointer);
        return;
    }
    const Vec2 look = (m_pointerPos - previous) * m_sensitivity;
    if (m_axesToUse != AxisOption::OnlyVertical) MobileInputAdapter::SetMouseX(look.x);
    if (m_axesToUse != AxisOption::OnlyHorizontal) MobileInputAdapter::SetMouseY(look.y);
}

}
