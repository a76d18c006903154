/*
 * Turns a drag into a movement that others poll through Delta: a press records the start, a drag
 * step replaces the movement, and a release clears it.
 */
#include "game/ui/screens/creation/CharacterPreviewTouchPad.h"

#include "engine/ui/RectTransform.h"

namespace Velmorian {

void CharacterPreviewTouchPad::Describe(Type<CharacterPreviewTouchPad>& type) {
    type.Field("axesToUse", &CharacterPreviewTouchPad::m_axesToUse);
    type.Field("sensitivity", &CharacterPreviewTouchPad::m_sensitivity);
}

void CharacterPreviewTouchPad::OnPointerDown(const Pointer& pointer) {
    m_isPointerDown = true;
    m_pointerPos = GetComponent<RectTransform>()->ScreenToLocal(pointer.position);
}

void CharacterPreviewTouchPad::OnDrag(const Pointer& pointer) {
    if (!m_isPointerDown) return;
    const RectTransform& area = *GetComponent<RectTransform>();
    const Vec2 previous = std::exchange(m_pointerPos, area.ScreenToLocal(pointer.position));
    // Leaving the rectangle ends the drag: coming back does nothing until the next press, because
    // the flag is down.
    if (!area.LocalRect().Contains(m_pointerPos)) return Release();

    const Vec2 movement = (m_pointerPos - previous) * m_sensitivity;
    // Only the axes in use are written, each with the step since the last event, not since the
    // press.
    if (m_axesToUse != AxisOption::OnlyVertical) m_delta.x = movement.x;
    if (m_axesToUse != AxisOption::OnlyHorizontal) m_delta.y = movement.y;
}

void CharacterPreviewTouchPad::Release() {
    m_isPointerDown = false;
    m_delta = {};
}

}
