#pragma once

#include "game/combat/hits/AttackStatus.h"

namespace Velmorian {

/// A shot that hits the first thing on its line in the moment it is fired.
class BulletStatus final : public AttackStatus, public IBulletProjectile {
public:
    static void Describe(Type<BulletStatus>& type);

    void SetDestination(Vec3 destination) override;
    void OnFire();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void HitCharacter(CharacterHitbox& hitbox, Vec3 point, Quat surface);

    Ref<GameObject> m_spawnHitEffectPrefab;
    LayerMask m_collisionMask;
    float m_range = 0.0f;
    float m_collisionRadius = 0.0f;
    Vec3 m_raycastOffset;  ///< Where the line starts, in the bullet's own frame.

    Vec3 m_destination;
    Ref<CombatVisualEffect> m_spawnHitEffect;
};

}
