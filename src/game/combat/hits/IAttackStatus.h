#pragma once

#include "game/Common.h"

namespace Velmorian {

class Character;

/// Anything that deals hits.
class IAttackStatus {
public:
    virtual ~IAttackStatus() = default;

    /// The character credited with the hits. Without one, nothing is hit.
    virtual void SetAttacker(Character* attacker) = 0;
};

/// What moves a projectile.
class IProjectileController {
public:
    virtual ~IProjectileController() = default;

    virtual Character* Attacker() const = 0;
    virtual void SetAttacker(Character* attacker) = 0;
};

/// A shot that does not fly, but strikes along a line at once.
class IBulletProjectile {
public:
    virtual ~IBulletProjectile() = default;

    virtual void SetDestination(Vec3 destination) = 0;
};

}
