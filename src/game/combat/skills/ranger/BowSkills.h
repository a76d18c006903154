#pragma once

#include "game/combat/skills/ShotSkill.h"

namespace Velmorian {

/// A burning arrow.
class FireShot final : public FireProjectileSkill {};

/// A stronger arrow that may freeze every enemy around the one it strikes.
class IceShot final : public ArrowSkill {
public:
    static void Describe(Type<IceShot>& type);

private:
    void OnImpact(Character& struck) override;

    float m_freezeDuration = 0.0f;
    int m_chanceToFreeze = 0;
    float m_areaOfEffect = 0.0f;
    LayerMask m_areaOfEffectMask;
    Ref<Material> m_iceMaterial;
};

/// A stronger arrow that may poison.
class PoisonShot final : public ArrowSkill {
public:
    static void Describe(Type<PoisonShot>& type);

private:
    void CreateHolders() override;
    void OnImpact(Character& struck) override;

    float m_poisonDuration = 0.0f;
    int m_chanceToPoison = 0;
    int m_poisonDamagePerSecond = 0;
    Ref<GameObject> m_fallbackPoisonEffectPrefab;

    Ref<CombatVisualEffect> m_fallbackPoisonEffect;
};

/// A magical arrow that may stun.
class Shackle final : public ProjectileSkill {
public:
    static void Describe(Type<Shackle>& type);

private:
    void CreateHolders() override;
    void Watch(GameObject& projectile) override;
    void OnImpact(Character* enemy, Vec3 position) override;

    int m_damage = 0;
    float m_stunDuration = 0.0f;
    int m_chanceToStun = 0;
    Ref<GameObject> m_fallbackStunEffectPrefab;

    Ref<CombatVisualEffect> m_fallbackStunEffect;
};

/// A magical arrow that the shot camera may follow in slow motion.
class DeadlyShot final : public ProjectileSkill {
public:
    static void Describe(Type<DeadlyShot>& type);

private:
    void Watch(GameObject& projectile) override;
    void OnImpact(Character* enemy, Vec3 position) override;
    void ShowDamage(Character& enemy, DamageResult damage) override;

    int m_damage = 0;
    int m_slowMotionChance = 0;
};

}
