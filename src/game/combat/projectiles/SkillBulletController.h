#pragma once

#include "game/combat/hits/IAttackStatus.h"

#include <span>

namespace Velmorian {

class CombatVisualEffect;

/// An instant shot that only reports what lies on its line; its skill sets it off and decides what that does.
class SkillBulletController final : public Component, public IAttackStatus, public IBulletProjectile {
public:
    struct HitInfo {
        Ref<GameObject> gameObject;  ///< The struck character's root, or else the collider's own object.
        Vec3 point;
        Vec3 normal;
    };

    static void Describe(Type<SkillBulletController>& type);

    /// The first hit of an ordinary bullet.
    Event<SkillBulletController&, const HitInfo&> Collided;
    /// All hits of a penetrating one, nearest first.
    Event<SkillBulletController&, std::span<const HitInfo>> CollidedAll;
    Event<SkillBulletController&> Destroyed;

    Character* GetAttacker() const { return m_attacker; }
    void SetAttacker(Character* attacker) override;
    void SetDestination(Vec3 destination) override;

    /// Reports before returning; a miss reports nothing.
    void OnFired();
    void OnRestored() {}
    void OnExpired();

    void RaiseCollidedEvent(const HitInfo& hit) { Collided(*this, hit); }
    void RaiseCollidedEvent(std::span<const HitInfo> hits) { CollidedAll(*this, hits); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ReportFirstHit(const Ray& line);
    void ReportAllHits(const Ray& line);
    GameObject& StruckObject(const Collider& collider) const;

    Ref<GameObject> m_spawnHitEffectPrefab;
    LayerMask m_collisionMask;
    float m_range = 0.0f;
    float m_collisionRadius = 0.0f;
    float m_raycastOffset = 0.0f;  ///< How far ahead, horizontally, the line starts.
    bool m_penetrate = false;

    Ref<Character> m_attacker;
    Vec3 m_destination;
    Ref<CombatVisualEffect> m_spawnHitEffect;
};

}
