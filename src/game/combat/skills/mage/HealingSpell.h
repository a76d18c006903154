/*
 * A skill that acts on its own caster and does all its work in OnExecute, with values bound in
 * Describe.
 */
#pragma once

#include "game/combat/skills/PlayerSkill.h"

namespace Velmorian {

/// Restores the caster's health and energy.
class HealingSpell final : public PlayerSkill {
public:
    static void Describe(Type<HealingSpell>& type);

    void OnExecute() override;

private:
    void CreateHolders() override;

    int m_healthRestore = 0;
    int m_energyRestore = 0;
    Ref<GameObject> m_effectPrefab;
    Vec3 m_effectOffset;

    // Made from m_effectPrefab by CreateHolders.
    Ref<CombatVisualEffect> m_effect;
};

}
