#pragma once

#include "game/Common.h"

namespace Velmorian {

class Character;
class CharacterHitbox;

/// On an effect: reports each character but the hero that the effect touches, once for each contact.
class CollisionHelper : public Component {
public:
    Event<Character&> Collided;

    void OnTriggerEnter(Collider& other) override;

protected:
    void Report(const CharacterHitbox* hitbox);
};

class GroundBreakerCollisionHelper final : public CollisionHelper {};

class IceShattererCollisionHelper final : public CollisionHelper {};

/// Reports those whom the particles of its object strike.
class RainOfArrowsParticleCollisionHelper final : public CollisionHelper {
public:
    static void Describe(Type<RainOfArrowsParticleCollisionHelper>& type);

private:
    void OnParticleCollision(GameObject& other);
};

}
