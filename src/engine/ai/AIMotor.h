#pragma once

#include "engine/ai/AIElement.h"
#include "engine/ai/MoveTarget.h"

namespace Engine {

/// The part of an agent that moves its body. Each tick it loads the body's placement into the rig's Kinematic, lets the
/// tree steer that, and applies the result.
class AIMotor : public AIElement {
public:
    /// Metres a second.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    /// Degrees a second.
    float RotationSpeed() const { return m_rotationSpeed; }
    void SetRotationSpeed(float speed) { m_rotationSpeed = speed; }
    float CloseEnoughDistance() const { return m_closeEnoughDistance; }
    void SetCloseEnoughDistance(float distance) { m_closeEnoughDistance = distance; }
    /// The tolerance of facing, in degrees.
    float CloseEnoughAngle() const { return m_closeEnoughAngle; }
    void SetCloseEnoughAngle(float angle) { m_closeEnoughAngle = angle; }
    /// The body stands still while it has to turn further than this.
    float FaceBeforeMoveAngle() const { return m_faceBeforeMoveAngle; }
    void SetFaceBeforeMoveAngle(float angle) { m_faceBeforeMoveAngle = angle; }
    /// How far above or below a navigation mesh a point may be and still lie on it.
    virtual float MaxHeightOffset() const = 0;

    const MoveTarget& GetMoveTarget() const { return m_moveTarget; }
    const MoveTarget& GetFaceTarget() const { return m_faceTarget; }
    /// One step towards the target; true when there is nothing left to do.
    bool MoveTo(const MoveTarget& target) {
        m_moveTarget = target;
        return Move();
    }
    /// One turn towards the target; true when facing it. After a move in the same tick, the body strafes.
    bool FaceAt(const MoveTarget& target) {
        m_faceTarget = target;
        return Face();
    }

    virtual bool Move() = 0;
    virtual bool Face() = 0;
    virtual void Stop() = 0;
    virtual bool IsAt(const MoveTarget& target) const = 0;
    virtual bool IsFacing(const MoveTarget& target) const = 0;

    /// The first and the last step of a tick.
    virtual void Load() = 0;
    virtual void Apply() = 0;

private:
    float m_speed = 0.0f;
    float m_rotationSpeed = 0.0f;
    float m_closeEnoughDistance = 0.0f;
    float m_closeEnoughAngle = 0.0f;
    float m_faceBeforeMoveAngle = 0.0f;
    MoveTarget m_moveTarget;
    MoveTarget m_faceTarget;
};

}
