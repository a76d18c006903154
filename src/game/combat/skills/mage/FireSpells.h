#pragma once

#include "game/combat/skills/ShotSkill.h"

namespace Velmorian {

class Fireball : public FireProjectileSkill {
    void ReportMissing(std::string_view component) const override;
};

/// A fireball that may set its victim burning.
class BurnDown final : public Fireball {
public:
    static void Describe(Type<BurnDown>& type);

private:
    void CreateHolders() override;
    void Afflict(Character& enemy) override;

    int m_burnDamagePerSecond = 0;
    float m_burnDuration = 0.0f;
    int m_chanceToBurn = 0;
    Ref<GameObject> m_fallbackBurnEffectPrefab;

    Ref<CombatVisualEffect> m_fallbackBurnEffect;
};

/// May burn away a share of the current target's full health, wherever and whoever that is.
class DeepBurn final : public PlayerSkill {
public:
    static void Describe(Type<DeepBurn>& type);

    void OnExecute() override;

private:
    void CreateHolders() override;
    int DamagePerSecond(const Character& target) const;

    int m_damage = 0;  ///< Percent of the full health, over the whole burn.
    float m_burnDuration = 0.0f;
    int m_chanceToBurn = 0;
    Ref<GameObject> m_fallbackBurnEffectPrefab;

    Ref<CombatVisualEffect> m_fallbackBurnEffect;
};

}
