#pragma once

#include "engine/animation/Animator.h"
#include "game/Common.h"
#include "game/core/classes/ClassTypes.h"
#include "game/player/motion/PlayerState.h"

#include <memory>
#include <optional>
#include <string>

namespace Velmorian {

class AnimationSyncLookup;
class Character;
class HorseController;
class IPlayerMotor;
class PlatformMountAnchor;
class PlayerClass;
class PlayerController;
class PlayerLandMotor;
class PlayerSwimIKController;
class PlayerSwimmingMotor;
class SimpleRpgCamera;
class WaterVolume;
struct AttackHitInfo;
struct PlayerSwimmingSaveData;

/// The movement state machine of one class, on that class's model; only the current class's runs.
///
/// Input becomes animator parameters, the clips' events change the state, and their root motion moves the player
/// root through the active motor. So a state trigger only asks: the state changes when the clip says so.
/// Riding is in PlayerMotionRiding.cpp, the water in PlayerMotionSwimming.cpp.
class PlayerMotionController : public Component, public IRootMotionHandler {
public:
    static void Describe(Type<PlayerMotionController>& type);

    virtual PlayerClassType GetPlayerClassType() const = 0;
    /// Whether the animator is in a state that a loaded game can resume.
    virtual bool CanGameBeSaved() const = 0;

    PlayerState State() const { return m_state; }
    PlayerClass& GetPlayerClass() const;
    Animator* GetAnimator() const;
    /// Fists are no weapon.
    bool IsWeaponEquipped() const;
    bool IsGrounded() const;
    bool IsJumping() const;
    /// True from the leap to the end of a jump dive's clip.
    bool IsDiving() const { return m_isDiving; }
    bool IsUnderWater() const { return m_isUnderwater; }
    bool IsSwappingWeapons() const { return m_isSwappingWeapons; }
    /// True for a second after a skill was asked for; no other skill or class can be chosen meanwhile.
    bool IsCasting() const { return m_casting; }
    /// The enemy that attacks turn towards.
    GameObject* Target() const;
    bool IsAutoAiming() const { return Target() != nullptr; }

    bool ApplyRootMotion() const { return m_applyRootMotion; }
    void SetApplyRootMotion(bool apply) { m_applyRootMotion = apply; }
    void SetGravityEnabled(bool enabled);

    /// Casts the skill in that slot of the class, or tells the player what is missing.
    void CastSkill(int index);
    void OnEnterCombat();
    /// Snaps state and animator to the root's stance.
    void OnResetCombatState();
    void OnDeath();
    /// Ends a cast that the class cannot finish, as its animator is about to stop without leaving its state.
    void OnPlayerClassWillChange() { OnSkillAnimationEnd(); }
    virtual void OnPlayerClassChanged() { OnResetCombatState(); }
    virtual void OnClassWeaponChanged();
    /// An opponent began the attack of that clip: prepares the reaction that fits it.
    virtual void OnSynchroniseWithOpponentAttack(const std::string& clipID);
    virtual void OnHitByAttack(const AttackHitInfo& hit);

    void OnMountHorse(HorseController& horse);
    void OnForceMountHorse(HorseController& horse);
    /// Puts the rider on the ground at once, for when the horse is about to vanish.
    void OnForceDismountHorse();

    /// Metres of the feet below the surface at which swimming begins, and above which it ends.
    float StartSwimDepth() const { return m_startSwimDepth; }
    float StopSwimDepth() const { return m_stopSwimDepth; }
    /// The world height that the swimmer's feet are held at.
    float DesiredSwimDepth() const;
    virtual void OnDeepWaterEnter(WaterVolume& volume);
    void OnDeepWaterExit();
    void OnBeginTouchPlatformMountAnchor(PlatformMountAnchor& anchor);
    void OnEndTouchPlatformMountAnchor(PlatformMountAnchor& anchor);
    void OnAcknowledgeJumpDive() { m_canDoJumpDive = true; }
    /// Leaves the air supply for the root to fill in.
    std::shared_ptr<PlayerSwimmingSaveData> GetSwimmingSaveData() const;
    /// False when the record's water is not in the scene.
    bool OnRestoreSwimState(const PlayerSwimmingSaveData& record);

protected:
    void OnCreate() override;
    void OnDisable() override;

    static void Notify(const std::string& message);
    PlayerController& Player() const;
    /// The movement axes, smoothed and raw; zero while the player has no control.
    Vec2 MoveInput() const;
    Vec2 RawMoveInput() const;
    /// Buttons, which read as idle while the player has no control.
    bool WasPressed(Name action) const;
    bool IsHeld(Name action) const;

    // The steps of the land states, which differ by class. They run only with an animator and outside pauses.
    virtual void UpdateAnimatorExploration() = 0;
    virtual void UpdateAnimatorCombat();

    virtual void UnsheatheWeapon();
    void SheatheWeapon();
    void Jump();
    void OnQuickSwapWeapons();
    virtual void OnReadyToSwapWeapons();
    /// Metres to the ground below, up to the length of the probe.
    float CheckFallDistance() const;
    void ResetSyncedHit() { m_syncedHitID = NO_SYNCED_HIT; }
    virtual void AnimSetTrigger(Name trigger);
    virtual void AnimResetTrigger(Name trigger);

private:
    static constexpr int NO_SYNCED_HIT = -1;

    void OnUpdate() override;
    void OnAnimatorMove() override;

    GameObject& Root() const;
    void ChangeState(PlayerState state);
    void SetStateTrigger(Name trigger);
    void ResetStateTriggers();
    void UpdateAnimator();
    bool WantsToMove() const;
    void TurnTowardsInput();
    void TurnInCombat();
    void UpdateAutoAimTarget();
    /// The enemy nearest to the line from the camera through the hero, within range; never a game animal.
    Character* FindEnemyInView() const;
    /// None for a blow from behind.
    std::optional<int> ReactionTo(const Vec3& hitPosition) const;
    Routine InputCooldown();

    void OnCombatStanceEnter();
    void OnCombatStanceExit();
    void OnJump();
    void OnSkillAnimationStart();
    void OnExecuteSkill();
    void OnSkillAnimationEnd();

    static void DescribeRiding(Type<PlayerMotionController>& type);
    void UpdateAnimatorHorseRiding();
    void MirrorHorse(HorseController& horse);
    void AttachTo(GameObject& place);
    Routine StepUpTo(Ref<GameObject> spot);
    void TakeReins(HorseController& horse);
    void LeaveHorse();
    void OnDismountHorse();
    void OnHorseMountingStart();
    Routine OnHorseMounted();
    void OnHorseDismountingStart();
    void OnHorseDismounted();

    static void DescribeSwimming(Type<PlayerMotionController>& type);
    void UpdateAnimatorSwimming();
    void UpdatePositionSwimming(const Vec3& deltaPosition);
    void UpdateRotationSwimming(const Quat& deltaRotation);
    void DropStance();
    void CheckSubmersion();
    /// How far the body is under the height that it swims at on the surface; 0 outside deep water.
    float DepthBelowSwimLevel() const;
    bool AllowSwimIK() const;
    void SwimVertically(float distance);
    void SwimUp();
    void FollowCameraPitch();
    void OnStartSwimming();
    void OnStopSwimming();
    void OnJumpDive();
    void OnDivingStart() { m_isDiving = true; }
    void OnDivingEnd() { m_isDiving = false; }
    void OnBeginClimbPlatformFromWater();
    void OnAlignPlayerWithPlatformAnchor();
    void OnClimbedOutOfWater();
    void OnEndClimbPlatformFromWater();

    Ref<AnimationSyncLookup> m_attackToHitLookup;
    LayerMask m_groundMask;
    float m_groundCheckDistance = 0.0f;
    float m_startSwimDepth = 0.0f;
    float m_stopSwimDepth = 0.0f;
    float m_startSubmergeDepth = 0.0f;
    float m_swimUpSpeed = 0.0f;
    float m_turnSpeedInExploration = 0.0f;
    float m_turnSpeedInCombat = 0.0f;
    float m_turnSpeedAutoAim = 0.0f;
    float m_turnSpeedAlignAttackInIdle = 0.0f;
    float m_autoAimRange = 0.0f;
    float m_minHeadingToAim = 0.5f;
    float m_minMouseDeltaToUpdateAutoAimTarget = 0.0f;
    float m_cameraAutoAimDelay = 0.0f;
    Ref<GameObject> m_rightHand;
    Ref<GameObject> m_leftHand;

    Ref<PlayerController> m_playerController;
    Ref<Animator> m_animator;
    Ref<PlayerLandMotor> m_landMotor;
    Ref<PlayerSwimmingMotor> m_swimMotor;
    IPlayerMotor* m_activeMotor = nullptr;  // one of the two, which share this object
    Ref<PlayerSwimIKController> m_swimIKController;
    Ref<HorseController> m_horseController;
    Ref<WaterVolume> m_waterVolume;
    Ref<PlatformMountAnchor> m_platformAnchor;

    PlayerState m_state = PlayerState::None;
    float m_swimSpeedScale = 1.0f;
    float m_lastMouseX = 0.0f;
    float m_timeToAllowCameraAutoAim = 0.0f;
    int m_syncedHitID = NO_SYNCED_HIT;
    bool m_isOnHorse = false;
    bool m_allowAutoAim = true;
    bool m_canDoJumpDive = false;
    bool m_isUnderwater = false;
    bool m_applyRootMotion = true;
    bool m_isDiving = false;
    bool m_isSwappingWeapons = false;
    bool m_casting = false;
};

}
