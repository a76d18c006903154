#pragma once

#include "game/Common.h"

namespace Velmorian {

/// Turns root motion into moves of a capsule. A body has one for land and one for water; one is active at a time.
class IPlayerMotor {
public:
    virtual bool IsGrounded() const = 0;
    /// True while a jump rises.
    virtual bool IsJumping() const = 0;

    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    /// Gravity or buoyancy; once a frame.
    virtual void Step() = 0;

    /// Moves by a step of root motion, under the motor's rules.
    virtual void Move(const Vec3& deltaPosition) = 0;
    /// Moves by exactly this.
    virtual void MoveSimple(const Vec3& deltaPosition) = 0;
    virtual void Rotate(const Quat& deltaRotation) = 0;

protected:
    ~IPlayerMotor() = default;
};

/// The horse asks nothing else of its motors.
using IHorseMotor = IPlayerMotor;

}
