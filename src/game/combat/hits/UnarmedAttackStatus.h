#pragma once

#include "game/combat/hits/IAttackStatus.h"

#include <string>

namespace Velmorian {

/// A part of the body that strikes, or several that strike together.
class UnarmedAttackStatus : public virtual IAttackStatus {
public:
    /// What the animation event "OnMeleeAttackBegin" calls it.
    virtual const std::string& ID() const = 0;
    virtual void OnEnableCollision() = 0;
    virtual void OnDisableCollision() = 0;
};

}
