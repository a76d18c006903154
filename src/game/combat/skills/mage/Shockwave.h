/*
 * An instant skill centred on its caster, which needs no task or projectile of its own.
 */
#pragma once

#include "game/combat/skills/PlayerSkill.h"

namespace Velmorian {

/// Hurts and knocks down every enemy around the caster.
class Shockwave final : public PlayerSkill {
public:
    static void Describe(Type<Shockwave>& type);

    void OnExecute() override;

private:
    void CreateHolders() override;

    int m_damage = 0;
    float m_knockDownDuration = 0.0f;
    // Passed with the mask to EnemiesWithin, which searches from the caster's position.
    float m_areaOfEffect = 0.0f;
    LayerMask m_areaOfEffectMask;
    Ref<GameObject> m_shockwaveEffectPrefab;

    Ref<CombatVisualEffect> m_shockwaveEffect;
};

}
