#pragma once

#include "game/combat/hits/AttackHitInfo.h"
#include "game/combat/skills/PlayerSkill.h"

namespace Velmorian {

class ShieldStatus;
class SwordStatus;

/// Changes what the Warrior's sword hits do for the length of its animation, which arms the swords as usual.
class SwordSkill : public PlayerSkill {
public:
    void OnAnimationStart() override;
    void OnAnimationEnd() override;

protected:
    void CreateHolders() override;
    /// Subscribes to the sword; the subscriptions end with the animation.
    virtual void Hook(SwordStatus& /*sword*/) {}

    Ref<GameObject> m_hitEffectPrefab;
    Ref<CombatVisualEffect> m_hitEffect;

private:
    std::vector<Ref<SwordStatus>> m_swords;
};

/// Finishes a weakened enemy; hits any other harder, and past its block.
class Execute final : public SwordSkill {
public:
    static void Describe(Type<Execute>& type);

private:
    void Hook(SwordStatus& sword) override;
    void CalculateSustainedDamage(Character& defender, Character& attacker, AttackHitInfo hit, DamageResult& damage);

    float m_healthForSuccessfulAttemp = 0.0f;  ///< A share of the enemy's full health.
    int m_damageMultiplierIfAttempFails = 0;   ///< Percent added.
};

/// Turns each sword hit into a magical skill hit.
class Spinner final : public SwordSkill {
public:
    static void Describe(Type<Spinner>& type);

private:
    void Hook(SwordStatus& sword) override;
    void CalculateSustainedDamage(Character& defender, Character& attacker, const AttackHitInfo&, DamageResult& damage);

    int m_damage = 0;
};

/// Raises all damage, and shakes the camera on every hit.
class Slasher final : public SwordSkill {
public:
    static void Describe(Type<Slasher>& type);

    void OnAnimationStart() override;
    void OnAnimationEnd() override;

private:
    void Hook(SwordStatus& sword) override;

    int m_damageMultiplier = 0;  ///< Percent added.
};

/// Raises the damage of the swing, and may stun everyone around when it meets the ground.
class HeavySmash final : public SwordSkill {
public:
    static void Describe(Type<HeavySmash>& type);

    void OnAnimationStart() override;
    void OnExecute() override;

private:
    void CreateHolders() override;
    /// Reaches as far behind the Warrior as before it.
    void StunEnemiesInFront();

    int m_damageMultiplier = 0;  ///< Percent added.
    float m_stunDuration = 0.0f;
    int m_chanceToStun = 0;
    float m_stunRadius = 0.0f;
    LayerMask m_enemyMask;
    Ref<GameObject> m_fallbackStunEffectPrefab;
    Ref<GameObject> m_groundImpactEffectPrefab;
    Vec3 m_groundImpactOffset;

    Ref<CombatVisualEffect> m_fallbackStunEffect;
    Ref<CombatVisualEffect> m_groundImpactEffect;
};

/// Makes the shield deal a magical skill hit for the length of its animation.
class Shieldbash final : public PlayerSkill {
public:
    static void Describe(Type<Shieldbash>& type);

    void OnAnimationStart() override;
    void OnAnimationEnd() override;

private:
    void CreateHolders() override;
    void CalculateSustainedDamage(Character& defender, Character& attacker, DamageResult& damage);

    int m_damage = 0;
    Ref<GameObject> m_hitEffectPrefab;

    Ref<CombatVisualEffect> m_hitEffect;
    Ref<ShieldStatus> m_shield;
};

}
