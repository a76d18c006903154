/*
 * Heals the caster and restores energy when the cast executes, and plays an effect that
 * CreateHolders has made from the authored prefab.
 */
#include "game/combat/skills/mage/HealingSpell.h"

#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

void HealingSpell::Describe(Type<HealingSpell>& type) {
    type.Field("healthRestore", &HealingSpell::m_healthRestore);
    type.Field("energyRestore", &HealingSpell::m_energyRestore);
    type.Field("effectPrefab", &HealingSpell::m_effectPrefab);
    type.Field("effectOffset", &HealingSpell::m_effectOffset);
}

// Nothing here calls Expire, so the cast is still active after this step.
void HealingSpell::OnExecute() {
    Caster().Heal(m_healthRestore);
    Caster().RestoreEnergy(m_energyRestore);
    PlayAtCaster(m_effect, m_effectOffset);
}

void HealingSpell::CreateHolders() {
    m_effect = MakeEffect(m_effectPrefab);
}

}
