/*
 * Decides whether a control accepts input and which tint shows its state. The pointer handlers
 * keep a count of presses, LooksPressed reads it, and Modify applies one tint at most.
 */
#include "engine/ui/Control.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UISystem.h"

namespace Engine {

void Control::Describe(Type<Control>& type) {
    type.Field("interactable", &Control::m_interactable);
    type.Field("normalTint", &Control::m_normalTint);
    type.Field("pressedTint", &Control::m_pressedTint);
    type.Field("disabledTint", &Control::m_disabledTint);
    type.Message("SetInteractable", &Control::SetInteractable);
}

bool Control::AcceptsInput() const {
    return m_interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Owner());
}

void Control::Modify(UIContext& context) const {
    // Only the control's own flag brings the disabled tint; one locked by a canvas group gets the
    // normal tint. A hovered control that accepts input is left untinted.
    if (!m_interactable)
        context.tint = context.tint * m_disabledTint;
    else if (LooksPressed() && AcceptsInput())
        context.tint = context.tint * m_pressedTint;
    else if (!UISystem::Get().IsHovered(Owner()) || !AcceptsInput())
        context.tint = context.tint * m_normalTint;
}

void Control::OnPointerDown(const Pointer&) {
    ++m_presses;
}

void Control::OnPointerUp(const Pointer&) {
    // With two pointers down, the first release leaves the control pressed. The clamp absorbs a
    // release without a press.
    m_presses = std::max(m_presses - 1, 0);
}

}
