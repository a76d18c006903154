#pragma once

#include "game/player/motion/IPlayerMotor.h"

namespace Engine {
class CharacterMover;
}

namespace Velmorian {

/// What all motors share: the capsule, which is on while one of them is active. Without one they do nothing.
class CapsuleMotor : public Component, public IPlayerMotor {
public:
    static void Describe(Type<CapsuleMotor>& type);

    CharacterMover* GetCharacterController() const;
    void SetCharacterController(CharacterMover* capsule);

    /// Also gives the capsule this motor's size, if it has one.
    void OnEnter() override;
    void OnExit() override;

protected:
    void OnStart() override;

    Ref<CharacterMover> m_characterController;

private:
    float m_colliderRadius = 0.0f;
    float m_colliderHeight = 0.0f;
};

/// Adds gravity and jumps to root motion, and keeps the feet on slopes and steps.
class LandMotor : public CapsuleMotor {
public:
    static void Describe(Type<LandMotor>& type);

    /// Always true while gravity is off.
    bool IsGrounded() const override;
    bool IsJumping() const override { return m_isJumping; }
    /// 0..1: how far gravity replaces the clip's own rise and fall.
    float GravityWeight() const { return m_gravityWeight; }
    void SetGravityWeight(float weight) { m_gravityWeight = weight; }
    void SetGravityEnabled(bool enabled) { m_allowGravity = enabled; }
    float GetJumpSpeed(float height) const;

    void Step() override;
    /// In the air the body repeats the last step that it took on the ground.
    void Move(const Vec3& deltaPosition) override;
    void MoveSimple(const Vec3& deltaPosition) override;
    void Rotate(const Quat& deltaRotation) override;
    void Jump();
    /// Nudges the capsule down, so that it knows whether it stands on something.
    void ForcedGroundingCheck();

protected:
    void OnStart() override;
    /// Whether the clip's step counts now, rather than the one carried from before.
    virtual bool FollowsAnimation(float gravityWeight) const;
    virtual bool CanMove() const;

private:
    float m_jumpHeight = 0.0f;
    float m_gravity = 0.0f;
    float m_terminalVelocity = 0.0f;
    float m_gravityWeight = 1.0f;
    Vec3 m_lastDeltaPosition{0.0f};
    float m_verticalVelocity = -1.0f;
    bool m_isJumping = false;
    bool m_allowGravity = true;
};

/// Holds a body at a wanted height in the water, after letting a plunge run out.
class SwimmingMotor : public CapsuleMotor {
public:
    static void Describe(Type<SwimmingMotor>& type);

    /// Whether the bottom is within reach of the probe.
    bool IsGrounded() const override { return m_isGrounded; }
    bool IsJumping() const override { return false; }
    /// Whether the body has come up to its depth, or nearly.
    bool IsStabilised() const;
    /// The world height that the feet are held at.
    float DesiredDepth() const { return m_desiredDepth; }
    void SetDesiredDepth(float height) { m_desiredDepth = height; }
    /// Passes through scenery, as when climbing over an edge.
    void SetUseNoCollsionMovement(bool use) { m_useNoCollsionMovement = use; }

    void Step() override;
    void Move(const Vec3& deltaPosition) override { MoveSimple(deltaPosition); }
    void MoveSimple(const Vec3& deltaPosition) override;
    void Rotate(const Quat& deltaRotation) override;
    /// Begins the plunge of a body that fell in.
    void PushDown() { m_downwardVelocity = m_pushForce; }
    void EnableDepthCorrection() { m_allowDepthCorrection = true; }
    void DisableDepthCorrection() { m_allowDepthCorrection = false; }

private:
    LayerMask m_groundMask;
    float m_grounCheckOffset = 0.0f;
    float m_pushForce = 0.0f;
    float m_buoyancyForce = 0.0f;
    float m_adjustmentForce = 0.0f;
    float m_downwardVelocity = 0.0f;
    float m_desiredDepth = 0.0f;
    bool m_allowDepthCorrection = true;
    bool m_useNoCollsionMovement = false;
    bool m_isGrounded = false;
};

class PlayerLandMotor final : public LandMotor {};

class PlayerSwimmingMotor final : public SwimmingMotor {};

/// For any other animated figure; a RootMotionAdapter drives it. It rests while its capsule is off.
class HumanoidMotor final : public LandMotor {
    bool CanMove() const override;
};

/// A horse's jump clip carries it on while it rises.
class HorseLandMotor final : public LandMotor {
    bool FollowsAnimation(float /*gravityWeight*/) const override { return IsGrounded() || IsJumping(); }
};

class HorseSwimmingMotor final : public SwimmingMotor {};

}
