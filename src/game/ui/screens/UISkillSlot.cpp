/*
 * Shows one skill's icon and plays its selected or deselected animation, either blended through a
 * trigger or at once by state.
 */
#include "game/ui/screens/UISkillSlot.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"

namespace Velmorian {

void UISkillSlot::Describe(Type<UISkillSlot>& type) {
    type.Field("icon", &UISkillSlot::m_icon);
    type.Field("selectedAnimState", &UISkillSlot::m_selectedAnimState);
    type.Field("deselectedAnimState", &UISkillSlot::m_deselectedAnimState);
}

RectTransform& UISkillSlot::GetRect() const {
    return *Ref(GetComponent<RectTransform>());
}

void UISkillSlot::Show(int skillIndex, Sprite* icon) {
    m_skillIndex = skillIndex;
    m_icon->SetOverrideSprite(icon);
    Owner().SetActive(true);
}

void UISkillSlot::Hide() {
    // The screen finds no skill for -1, so a hidden widget cannot be acted on.
    m_skillIndex = -1;
    Owner().SetActive(false);
}

void UISkillSlot::SetSelected(bool selected, bool smooth) {
    // Remembered so that OnEnable can restore the state.
    m_isSelected = selected;
    const Ref animator = GetComponent<Animator>();
    // Both are cleared, so a trigger left over from an earlier call cannot undo this one.
    animator->ResetTrigger("Select");
    animator->ResetTrigger("Deselect");
    if (smooth)
        animator->SetTrigger(selected ? Name("Select") : Name("Deselect"));
    else
        animator->Play(selected ? m_selectedAnimState : m_deselectedAnimState);
}

}
