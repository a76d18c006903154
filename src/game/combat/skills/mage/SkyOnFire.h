/*
 * A barrage whose shots are watched one by one through their SkillProjectileController, with the
 * launching left to BarrageSkill.
 */
#pragma once

#include "game/combat/skills/BarrageSkill.h"

namespace Velmorian {

class SkillProjectileController;

/// Meteors that hurt and may set burning. They appear only on the +x, +z side of the centre.
class SkyOnFire final : public BarrageSkill {
public:
    static void Describe(Type<SkyOnFire>& type);

private:
    void CreateHolders() override;
    Vec3 DrawBearing() const override;
    void Watch(GameObject& shot) override;
    // Both handlers call this first, so a meteor reports to the skill at most once per Watch.
    void Unwatch(SkillProjectileController& meteor);
    void HandleMeteorCollided(SkillProjectileController& meteor, GameObject& other);
    void HandleMeteorExpired(SkillProjectileController& meteor);

    int m_burnDamagePerSecond = 0;
    float m_burnDuration = 0.0f;
    int m_chanceToBurn = 0;
    Ref<GameObject> m_fallbackBurnEffectPrefab;
    Ref<GameObject> m_meteorImpactEffectPrefab;
    Ref<GameObject> m_meteorDisintegrateEffectPrefab;

    // This holder and the two below are made by CreateHolders from the three prefabs above, in the
    // same order.
    Ref<CombatVisualEffect> m_fallbackBurnEffect;
    Ref<CombatVisualEffect> m_meteorImpactEffect;
    Ref<CombatVisualEffect> m_meteorDisintegrateEffect;
};

}
