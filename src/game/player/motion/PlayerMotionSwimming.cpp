// The swimmer's half of PlayerMotionController.

#include "game/player/motion/PlayerMotionController.h"

#include "game/core/time/TimeManager.h"
#include "game/player/camera/SimpleRpgCamera.h"
#include "game/player/feedback/PlayerSwimIKController.h"
#include "game/player/motion/Motors.h"
#include "game/player/motion/SavedWater.h"
#include "game/player/root/PlayerController.h"
#include "game/ui/hud/UIInterface.h"
#include "game/world/objects/PlatformMountAnchor.h"
#include "game/world/objects/WaterVolume.h"
#include "game/world/saving/PlayerRecords.h"

#include <algorithm>
#include <cmath>

namespace Velmorian {

namespace {

// Metres below the swimming level.
constexpr float SWIM_UP_DEPTH = 0.1f;
// Nearer to the surface than this, the swim IK is off and looking down does not lead the swimmer
// deeper.
constexpr float FREE_SWIM_DEPTH = 0.2f;

// Camera pitches beyond which a swimmer follows the view down or up.
constexpr float DESCENDING_PITCH = 30.0f;
constexpr float ASCENDING_PITCH = -20.0f;

// Share of the gap closed per second: a frame of 0.02 s closes a tenth of it.
constexpr float SPEED_SCALE_SMOOTHING = 5.0f;

void ToggleClimbPrompt(bool shown) {
    if (UIInterface* hud = UIInterface::Instance()) hud->ToggleClimbPrompt(shown);
}

}

void PlayerMotionController::DescribeSwimming(Type<PlayerMotionController>& type) {
    type.Field("startSwimDepth", &PlayerMotionController::m_startSwimDepth);
    type.Field("stopSwimDepth", &PlayerMotionController::m_stopSwimDepth);
    type.Field("startSubmergeDepth", &PlayerMotionController::m_startSubmergeDepth);
    type.Field("swimUpSpeed", &PlayerMotionController::m_swimUpSpeed);
    type.Field("rightHand", &PlayerMotionController::m_rightHand);
    type.Field("leftHand", &PlayerMotionController::m_leftHand);
    type.Message("OnStartSwimming", &PlayerMotionController::OnStartSwimming);
    type.Message("OnStopSwimming", &PlayerMotionController::OnStopSwimming);
    type.Message("OnJumpDive", &PlayerMotionController::OnJumpDive);
    type.Message("OnDivingStart", &PlayerMotionController::OnDivingStart);
    type.Message("OnDivingEnd", &PlayerMotionController::OnDivingEnd);
    type.Message("OnBeginClimbPlatformFromWater", &PlayerMotionController::OnBeginClimbPlatformFromWater);
    type.Message("OnAlignPlayerWithPlatformAnchor", &PlayerMotionController::OnAlignPlayerWithPlatformAnchor);
    type.Message("OnClimbedOutOfWater", &PlayerMotionController::OnClimbedOutOfWater);
    type.Message("OnEndClimbPlatformFromWater", &PlayerMotionController::OnEndClimbPlatformFromWater);
}

float PlayerMotionController::DesiredSwimDepth() const {
    return m_swimMotor->DesiredDepth();
}

// With the water at 10, a start depth of 1.4 and the feet at 8.3, this is 0.3. It is negative
// while the feet are above the level.
float PlayerMotionController::DepthBelowSwimLevel() const {
    return m_waterVolume ? m_waterVolume->WaterLevel() - m_startSwimDepth - Root().Position().y : 0.0f;
}

bool PlayerMotionController::AllowSwimIK() const {
    return m_swimMotor->IsStabilised() && DepthBelowSwimLevel() > FREE_SWIM_DEPTH;
}

// Only the first water entered from the air counts as a fall; passing from one volume into the
// next does not. The motor is given a world height: water at 10 and a start depth of 1.4 hold the
// feet at 8.6.
void PlayerMotionController::OnDeepWaterEnter(WaterVolume& volume) {
    if (!Player().IsFullyInitialized()) return;
    if (m_state == PlayerState::Combat) {
        DropStance();
        // While the state still read Combat, another call or a jump dive would drop the stance a
        // second time.
        ChangeState(PlayerState::None);
    } else {
        // A weapon that is just being drawn is in the hand before the stance has begun.
        PlayerController::MoveWeaponModelInMountSlot(GetPlayerClass());
        PlayerController::MoveShieldModelInMountSlot(GetPlayerClass());
    }
    m_swimMotor->SetDesiredDepth(volume.WaterLevel() - m_startSwimDepth);
    // Must be worked out before the new volume is stored, or it would always be false.
    const bool fellIn = !m_waterVolume && !m_landMotor->IsGrounded();
    m_waterVolume = volume;
    // A dive ends in a stroke by itself, so it needs the water and the depth but no trigger.
    if (m_state == PlayerState::Diving) return;
    if (fellIn) m_swimMotor->PushDown();
    SetStateTrigger("EnterSwimming");
}

void PlayerMotionController::DropStance() {
    Player().OnCancelProjectile();
    Player().OnPutWeaponInMountSlot();
    OnCombatStanceExit();
}

// The water is forgotten at once, though the state stays Swimming until OnStopSwimming. In
// between, DepthBelowSwimLevel gives 0, so neither the IK nor swimming up is allowed.
void PlayerMotionController::OnDeepWaterExit() {
    if (!Player().IsFullyInitialized()) return;
    m_waterVolume = nullptr;
    SetStateTrigger("EnterExploration");
}

void PlayerMotionController::OnStartSwimming() {
    ChangeState(PlayerState::Swimming);
    m_isDiving = false;
    Player().SetAIVisibility(false);
    Player().SwimStarted();
    if (m_swimIKController) m_swimIKController->Enable();
    // A jump dive ends in a stroke wherever it comes down. Short of deep water, gravity has to finish it.
    if (!m_waterVolume) SetStateTrigger("EnterExploration");
}

void PlayerMotionController::OnStopSwimming() {
    ChangeState(PlayerState::Exploration);
    // With the water already forgotten, this reports the end of being underwater, which would
    // otherwise stay set on land.
    CheckSubmersion();
    Player().SetAIVisibility(true);
    Player().SwimEnded();
    if (m_swimIKController) m_swimIKController->Disable();
}

void PlayerMotionController::OnJumpDive() {
    if (m_state == PlayerState::Combat) DropStance();
    // A request left over from before the leap could pull the animator out of the dive.
    ResetStateTriggers();
    ChangeState(PlayerState::Diving);
    // The motor still holds the depth of the last swim, which may have been in another lake.
    m_swimMotor->DisableDepthCorrection();
}

void PlayerMotionController::UpdateAnimatorSwimming() {
    const bool stabilised = m_swimMotor->IsStabilised();
    const bool canClimb = m_platformAnchor && stabilised && !m_animator->GetBool("Swim_IsClimbing");
    CheckSubmersion();
    ToggleClimbPrompt(canClimb);
    if (m_swimIKController) m_swimIKController->SetSubmerged(AllowSwimIK());
    m_swimSpeedScale = Lerp(m_swimSpeedScale, m_animator->GetFloat("Swim_SpeedScale"),
                            TimeManager::DeltaTime() * SPEED_SCALE_SMOOTHING);

    m_animator->SetFloat("InputMagnitude", Length(RawMoveInput()));
    m_animator->SetBool("Swim_Dive", IsHeld("Dive") && stabilised && !m_activeMotor->IsGrounded());
    // The margin keeps the stroke from starting for a few centimetres: at 0.05 m below the level
    // the button does nothing, at 0.15 m it works.
    m_animator->SetBool("Swim_SwimUp", IsHeld("SwimUp") && stabilised && DepthBelowSwimLevel() > SWIM_UP_DEPTH);
    m_animator->SetBool("Swim_IsStabilised", stabilised);
    // A bool written on every update, so a press lasts for one update and cannot linger as a
    // trigger would.
    m_animator->SetBool("Swim_GrabEdge", canClimb && WasPressed("Climb"));
}

// The flag makes each crossing count once. Going under has to wait until the motor is stabilised,
// so the plunge of a fall does not count; coming up is reported at once. With the water at 10 and
// a submerge depth of 1.8, feet at 8.2 or lower are submerged.
void PlayerMotionController::CheckSubmersion() {
    const bool submerged = m_waterVolume && Root().Position().y <= m_waterVolume->WaterLevel() - m_startSubmergeDepth;
    if (submerged && !m_isUnderwater && m_swimMotor->IsStabilised()) {
        Player().OnUnderwaterEnter();
        m_isUnderwater = true;
    } else if (!submerged && m_isUnderwater) {
        Player().OnUnderwaterExit();
        m_isUnderwater = false;
    }
}

// The motor holds the feet at the desired height, so a dive has to take that height along or be
// pulled back up. It is lowered by the height really covered: from 8.6, a move of 0.05 makes it
// 8.55. While swimming up, the clip's own motion is not used.
void PlayerMotionController::UpdatePositionSwimming(const Vec3& deltaPosition) {
    if (m_animator->GetBool("Swim_IsDiving")) {
        const float height = Root().Position().y;
        m_activeMotor->MoveSimple(deltaPosition * m_swimSpeedScale);
        m_swimMotor->SetDesiredDepth(m_swimMotor->DesiredDepth() - std::abs(Root().Position().y - height));
    } else if (m_animator->GetBool("Swim_IsSwimmingUp")) {
        SwimUp();
    } else {
        if (WantsToMove()) FollowCameraPitch();
        m_activeMotor->Move(deltaPosition * m_swimSpeedScale);
    }
}

// Pitch grows downwards: 35 leads down, -25 leads up, and 0 keeps the height. From the surface,
// looking down is not enough; the dive button has to bring the swimmer below FREE_SWIM_DEPTH
// first.
void PlayerMotionController::FollowCameraPitch() {
    const float pitch = Player().FollowCamera().InputRotation().y;
    if (pitch > DESCENDING_PITCH && AllowSwimIK())
        SwimVertically(-m_swimUpSpeed * TimeManager::DeltaTime());
    else if (pitch < ASCENDING_PITCH)
        SwimUp();
}

// The rise is capped at the swimming level. At 1.5 m/s a frame of 0.02 s gives 0.03 m, but with
// 0.01 m left only that is covered.
void PlayerMotionController::SwimUp() {
    if (const float depth = DepthBelowSwimLevel(); depth > 0.0f)
        SwimVertically(std::min(m_swimUpSpeed * TimeManager::DeltaTime(), depth));
}

void PlayerMotionController::SwimVertically(float distance) {
    m_activeMotor->MoveSimple(UP * distance);
    // Takes the height that was reached, not the one asked for, so that the depth correction does
    // not undo the move.
    m_swimMotor->SetDesiredDepth(Root().Position().y);
}

void PlayerMotionController::UpdateRotationSwimming(const Quat& deltaRotation) {
    m_activeMotor->Rotate(deltaRotation);
    // The clips of a dive and a climb turn the root themselves, and input must not turn it away
    // from their course.
    if (!m_animator->GetBool("Swim_IsDiving") && !m_animator->GetBool("Swim_IsClimbing")) TurnTowardsInput();
}

// The first anchor touched stays until its own touch ends. With A held, touching or leaving B
// changes nothing.
void PlayerMotionController::OnBeginTouchPlatformMountAnchor(PlatformMountAnchor& anchor) {
    if (!m_platformAnchor) m_platformAnchor = anchor;
}

void PlayerMotionController::OnEndTouchPlatformMountAnchor(PlatformMountAnchor& anchor) {
    if (m_platformAnchor != &anchor) return;
    m_platformAnchor = nullptr;
    ToggleClimbPrompt(false);
}

void PlayerMotionController::OnBeginClimbPlatformFromWater() {
    // The swimmer may have drifted off the edge since grabbing for it; the clip then plays against the scenery.
    if (!m_platformAnchor) return;
    m_platformAnchor->OnMountBegin();
    // The correction would hold the feet at the swimming height while the clip lifts them, and
    // collisions would stop the body at the platform's edge. OnEndClimbPlatformFromWater undoes
    // both.
    m_swimMotor->DisableDepthCorrection();
    m_swimMotor->SetUseNoCollsionMovement(true);
}

// The root turns first, because the hands move with it and the gap is measured along its new axes.
// The sideways part is dropped, so the hero climbs where he grabbed: a gap of (0.4, 0.1, 0.2)
// moves him 0.1 up and 0.2 forward.
void PlayerMotionController::OnAlignPlayerWithPlatformAnchor() {
    if (!m_platformAnchor) return;
    GameObject& root = Root();
    root.SetRotation(LookRotation(m_platformAnchor->GrabAngle()));
    const Vec3 hands = (m_leftHand->Position() + m_rightHand->Position()) * 0.5f;
    const Vec3 gap = root.InverseTransformDirection(m_platformAnchor->GrabEdge() - hands);
    root.SetPosition(root.Position() + root.TransformDirection({0.0f, gap.y, gap.z}));
}

void PlayerMotionController::OnClimbedOutOfWater() {
    Root().SendMessage("OnPlayerClimbOutOfWater");
}

void PlayerMotionController::OnEndClimbPlatformFromWater() {
    m_swimMotor->SetUseNoCollsionMovement(false);
    // On land the correction stays off, as it would pull the hero towards the height of the last
    // swim.
    if (m_waterVolume) m_swimMotor->EnableDepthCorrection();
    if (m_platformAnchor) m_platformAnchor->OnMountEnd();
}

// Null unless the player is swimming in water that has a saved id; a jump dive is not recorded.
std::shared_ptr<PlayerSwimmingSaveData> PlayerMotionController::GetSwimmingSaveData() const {
    if (m_state != PlayerState::Swimming) return nullptr;
    const std::optional<std::string> id = SavedIdOf(m_waterVolume);
    if (!id) return nullptr;
    return std::make_shared<PlayerSwimmingSaveData>(PlayerSwimmingSaveData{*id, m_swimMotor->DesiredDepth()});
}

bool PlayerMotionController::OnRestoreSwimState(const PlayerSwimmingSaveData& record) {
    // The water has to be known before the trigger is set, since OnStartSwimming asks for
    // exploration when there is none.
    m_waterVolume = FindSavedWater(record.waterVolumeID, m_waterVolume);
    if (!m_waterVolume) return false;
    m_swimMotor->SetDesiredDepth(record.desiredDepth);
    SetStateTrigger("EnterSwimming");
    return true;
}

}
