#pragma once

#include <vector>

#include "engine/ai/AIMotor.h"
#include "engine/ai/Kinematic.h"
#include "game/ai/frame/AnimatedModule.h"

namespace Engine {
class CharacterMover;
class RigidBody;
}

namespace Velmorian {

enum class MotorField {
    Speed,
    RotationSpeed,
    TurnAngle,
    AngleToTarget,
    /// How far the turn that is still needed exceeds the angle within which the body moves.
    TurnBeforeMoveAngle,
    VelocityX,
    VelocityY,
    VelocityZ,
    RotationX,
    RotationY,
    RotationZ,
    Count
};

/// An animator float that the motor feeds. Velocities are in the body's frame.
struct MotorParameter {
    static void Describe(Type<MotorParameter>& type);

    bool operator==(const MotorParameter&) const = default;

    Name parameterName;
    MotorField motorField = MotorField::Speed;
    float dampTime = 0.0f;
};

/// The motor of non-player characters. It steers along the navigator's path and tells the animator about it; the body
/// is then moved by root motion or, failing that, by its mover, its rigid body or its pose.
class RuntimeAvatarMotor final : public AIMotor, public IRequireRuntimeAnimator {
public:
    static void Describe(Type<RuntimeAvatarMotor>& type);

    Animator* BodyAnimator() const { return m_bodyAnimator; }
    void SetAnimator(Animator* animator) override;
    float MaxHeightOffset() const override { return m_maxHeightOffset; }

    // Both are signed degrees of yaw, and 0 in a tick without a move or a turn.
    float TurnAngle() const { return m_turnAngle; }
    float AngleToTarget() const { return m_angleToTarget; }

    const std::vector<MotorParameter>& ForwardedParameters() const { return m_forwardedParameters; }
    void AddForwardedParameter(const MotorParameter& parameter) { m_forwardedParameters.push_back(parameter); }
    void RemoveForwardedParameter(const MotorParameter& parameter);
    /// Also drops the entries without a name.
    void RemoveForwardedParameter(Name name);
    void ClearForwardedParameters() { m_forwardedParameters.clear(); }

    bool Move() override;
    bool Face() override;
    void Stop() override;
    bool IsAt(const MoveTarget& target) const override;
    bool IsFacing(const MoveTarget& target) const override;
    void Load() override;
    void Apply() override;

private:
    void OnInitialize() override;
    void FollowShift(Vec3 offset) override { m_goodTarget += offset; }

    SteeringLimits Limits() const;
    bool IsPathUsedUp() const;
    void NoteTurnTowards(Vec3 point);
    void UpdateAnimatorParameters() const;
    float ValueOf(MotorField field, Vec3 localVelocity) const;
    void MoveBody() const;

    // What the current values of AIMotor start as.
    float m_speed = 1.0f;
    float m_rotationSpeed = 360.0f;
    float m_closeEnoughDistance = 0.1f;
    float m_closeEnoughAngle = 0.1f;
    float m_faceBeforeMoveAngle = 360.0f;

    float m_maxHeightOffset = 1.0f;
    bool m_allow3DMovement = false;
    bool m_allow3DRotation = false;
    /// Where there is no path, it walks straight at the target.
    bool m_allowOffGraphMovement = true;
    bool m_useRootMotion = true;
    /// The motor turns the body even though root motion moves it.
    bool m_overrideRootRotation = false;
    std::vector<MotorParameter> m_forwardedParameters;

    Ref<CharacterMover> m_characterMover;
    Ref<RigidBody> m_physicsBody;
    Ref<Animator> m_bodyAnimator;
    float m_turnAngle = 0.0f;
    float m_angleToTarget = 0.0f;
    /// The last waypoint that the navigator gave.
    Vec3 m_goodTarget;
};

}
