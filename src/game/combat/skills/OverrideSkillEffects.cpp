/*
 * Makes an effect holder for each configured slot on creation, hands them out by slot, and
 * destroys them with itself.
 */
#include "game/combat/skills/OverrideSkillEffects.h"

#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/combat/projectiles/CombatUtils.h"

namespace Velmorian {

void OverrideSkillEffects::Describe(Type<OverrideSkillEffects>& type) {
    type.Field("effectPrefabs", &OverrideSkillEffects::m_effectPrefabs);
}

CombatVisualEffect* OverrideSkillEffects::Effect(SkillEffectSlot slot) const {
    const auto found = m_effects.find(slot);
    // None means either a slot that is not configured or one whose prefab gave no holder, since
    // OnCreate stores that result too.
    return found == m_effects.end() ? nullptr : found->second.Get();
}

void OverrideSkillEffects::OnCreate() {
    for (const auto& [slot, prefab] : m_effectPrefabs) m_effects[slot] = CombatUtils::InstantiateVisualEffect(prefab);
}

void OverrideSkillEffects::OnDestroy() {
    for (const auto& [slot, effect] : m_effects) CombatUtils::DestroyVisualEffect(effect);
}

}
