#pragma once

#include "game/combat/hits/AttackStatus.h"

namespace Velmorian {

/// The hits of an arrow or a spell in flight. It goes on hitting until something expires it.
class ProjectileStatus final : public AttackStatus {
public:
    static void Describe(Type<ProjectileStatus>& type);

    /// After a hit on a character.
    Event<ProjectileStatus&, Character&> Collided;
    /// On expiry.
    Event<ProjectileStatus&> Destroyed;

    void OnRestored() {}
    void OnExpired();

    void OnTriggerEnter(Collider& other) override;

private:
    void HitCharacter(CharacterHitbox& hitbox, Vec3 position);

    WiredEvent<> m_onCollided;  ///< After every hit, on a character or on scenery.
};

}
