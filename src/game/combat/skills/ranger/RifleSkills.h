#pragma once

#include "game/combat/skills/ShotSkill.h"

namespace Velmorian {

/// A bullet that bursts on an enemy, hurting and perhaps slowing it and all around it.
class Blast final : public BulletSkill {
public:
    static void Describe(Type<Blast>& type);

private:
    void OnImpact(const HitInfo& hit) override;
    void StrikeAround(Vec3 centre, const Character& alreadyStruck);
    void Strike(Character& enemy);
    /// Nobody resists it.
    void ApplySlowDownEffect(Character& enemy) const;

    float m_slowDownDuration = 0.0f;
    int m_slowDownPercentage = 0;
    int m_chanceToSlowDown = 0;
    float m_areaOfEffect = 0.0f;
    LayerMask m_areaOfEffectMask;
};

/// A bullet that passes through characters until something else stops it.
class Incinerate final : public BulletSkill {
    void OnPierce(std::span<const HitInfo> hits) override;
};

/// A bullet that may stun.
class PrecisionShot final : public BulletSkill {
public:
    static void Describe(Type<PrecisionShot>& type);

private:
    void CreateHolders() override;
    void OnImpact(const HitInfo& hit) override;

    float m_stunDuration = 0.0f;
    int m_chanceToStun = 0;
    Ref<GameObject> m_fallbackStunEffectPrefab;

    Ref<CombatVisualEffect> m_fallbackStunEffect;
};

}
