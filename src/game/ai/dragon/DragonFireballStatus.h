#pragma once

#include "game/combat/hits/AttackStatus.h"

namespace Velmorian {

/// The hits of a ball of fire, the dragon's or a boss's: a fixed fire damage that no block softens. Whoever fires it
/// sets the damage after each firing. It burns every character it meets until something expires it.
class DragonFireballStatus final : public AttackStatus {
public:
    static void Describe(Type<DragonFireballStatus>& type);

    int Damage() const { return m_damage; }
    void SetDamage(int damage) { m_damage = damage; }

    void OnRestored() {}
    void OnExpired() { SetAttacker(nullptr); }

    /// A character struck: damage, the hitbox and the character told, the effect at its body, and the wired event.
    /// A corpse takes no damage but is told all the same.
    void HandleCollision(CharacterHitbox& hitbox);
    /// Anything else: the generic effect, and no wired event, so that the ground does not put the ball out.
    void HandleCollision(const Collider& collider);
    AttackHitInfo GetAttackHitInfo(Character& defender) const;
    void ApplyDamage(Character& attacker, Character& defender, const AttackHitInfo& hit) const;

    void OnTriggerEnter(Collider& other) override;

private:
    void OnCreate() override;
    Vec3 ContactPosition() const;

    WiredEvent<> m_onCollided;
    int m_damage = 0;
};

}
