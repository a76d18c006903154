/*
 * Runs the horse as a state machine. ChangeState picks the motor, the static collider and the AI
 * rig that suit a state; OnUpdate turns the rider's input or the agent's speed into animator
 * parameters; OnAnimatorMove passes the clips' root motion to the active motor. The pace therefore
 * comes from the clips chosen, not from a speed set here. Water goes through the animator too:
 * entering it sets a trigger, and the state changes only with the swimming messages. Spawning
 * places and shows the root object, and despawning hides it, after a dissolve if asked.
 */
#include "game/player/horse/HorseController.h"

#include "engine/ai/AIMotor.h"
#include "engine/ai/AIRig.h"
#include "engine/ai/Navigation.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterMover.h"
#include "game/combat/feedback/DisolveBodyEffect.h"
#include "game/core/time/TimeManager.h"
#include "game/player/camera/SimpleRpgCamera.h"
#include "game/player/horse/HorseSwimmingStarter.h"
#include "game/player/motion/Motors.h"
#include "game/player/motion/PlayerMotionController.h"
#include "game/player/motion/SavedWater.h"
#include "game/player/root/PlayerController.h"
#include "game/world/objects/WaterVolume.h"
#include "game/world/saving/PlayerRecords.h"

#include <cmath>

namespace Velmorian {

namespace {

// What the forward input is multiplied by.
constexpr float WALK_SPEED = 1.0f;
constexpr float TROTTING_SPEED = 2.0f;
constexpr float GALLOPING_SPEED = 3.0f;

// The comparisons are strict, so an input of exactly 0.2 still counts as rest. The agent's speed
// is held against the same limit.
constexpr float DEAD_ZONE = 0.2f;
/// How far beside the hero a called horse stops, flank to the hero and clear of the camera's view of the hero.
constexpr float MEETING_GAP = 1.8f;
// Goes with a point beside the hero; when the hero himself is the goal, the follow distance is
// used instead.
constexpr float MEETING_REACH = 0.5f;

// What the horse's tree reads of where the hero is and where to meet him.
const MemoryKey PLAYER_POSITION{Name("playerPosition")};
const MemoryKey MEETING_POINT{Name("meetingPoint")};
const MemoryKey MEETING_REACH_KEY{Name("meetingReach")};

float GaitFactor(HorseController::MovementState gait) {
    if (gait == HorseController::MovementState::Galloping) return GALLOPING_SPEED;
    return gait == HorseController::MovementState::Trotting ? TROTTING_SPEED : WALK_SPEED;
}

// Takes forward and turn apart: a forward of 0.1 with a turn of 0.5 sets only Horse_ShouldTurn,
// and the horse turns on the spot.
void WriteMovementFlags(Animator& animator, float forward, float turn) {
    animator.SetBool("Horse_ShouldMove", std::abs(forward) > DEAD_ZONE);
    animator.SetBool("Horse_ShouldMoveForward", forward > DEAD_ZONE);
    animator.SetBool("Horse_ShouldMoveBackward", forward < -DEAD_ZONE);
    animator.SetBool("Horse_ShouldTurn", std::abs(turn) > DEAD_ZONE);
}

}

void HorseController::Describe(Type<HorseController>& type) {
    type.Field("characterController", &HorseController::m_characterController);
    type.Field("aiRig", &HorseController::m_aiRig);
    type.Field("staticCollider", &HorseController::m_staticCollider);
    type.Field("targetLookAt", &HorseController::m_targetLookAt);
    type.Field("dissolveEffect", &HorseController::m_dissolveEffect);
    type.Field("startSwimDepth", &HorseController::m_startSwimDepth);
    type.Field("stopSwimDepth", &HorseController::m_stopSwimDepth);
    type.Field("stopGallopDepth", &HorseController::m_stopGallopDepth);
    type.Field("turnSpeed", &HorseController::m_turnSpeed);
    type.Field("goAwayDelay", &HorseController::m_goAwayDelay);
    type.Field("goAwayDistance", &HorseController::m_goAwayDistance);
    type.Field("followDistance", &HorseController::m_followDistance);
    type.Field("inputSmoothing", &HorseController::m_inputSmoothing);
    type.Field("rootMotionScaleFactor", &HorseController::m_rootMotionScaleFactor);
    type.Field("manualCameraControlTimeout", &HorseController::m_manualCameraControlTimeout);
    type.Field("maxSpawnTryCount", &HorseController::m_maxSpawnTryCount);
    type.Field("spawnCollisionMask", &HorseController::m_spawnCollisionMask);
    type.Field("raiderLink", &HorseController::m_raiderLink);
    type.Field("mountSpots", &HorseController::m_mountSpots);
    type.Field("mountTriggers", &HorseController::m_mountTriggers);
    type.Message("OnStartSwimming", &HorseController::OnStartSwimming);
    type.Message("OnStopSwimming", &HorseController::OnStopSwimming);
    type.Message("OnJump", &HorseController::OnJump);
    type.Message("OnHorseStopped", &HorseController::OnHorseStopped);
    type.Message("OnReachedPlayerPosition", &HorseController::OnReachedPlayerPosition);
}

void HorseController::OnCreate() {
    m_playerController = PlayerController::GetInstance();
    m_animator = GetComponent<Animator>();
    m_landMotor = GetComponent<HorseLandMotor>();
    m_swimMotor = GetComponent<HorseSwimmingMotor>();
    m_swimmingStarter = GetComponent<HorseSwimmingStarter>();
    // Starts the clock that ShouldGoAway reads, which otherwise starts only when ChangeState
    // enters a standing state.
    m_idleStartTime = TimeManager::Time();
}

void HorseController::OnStart() {
    m_aiRig->Memory().Set("followDistance", m_followDistance);
}

void HorseController::OnDestroy() {
    Destroyed(*this);
}

GameObject& HorseController::RootTransform() const {
    return m_characterController->Owner();
}

Animator& HorseController::GetAnimator() const {
    return *m_animator;
}

AIRig& HorseController::Rig() const {
    return *m_aiRig;
}

HorseSwimmingStarter& HorseController::SwimmingStarter() const {
    return *m_swimmingStarter;
}

BoxCollider& HorseController::StaticCollider() const {
    return *m_staticCollider;
}

GameObject& HorseController::TargetLookAt() const {
    return *m_targetLookAt;
}

GameObject& HorseController::RiderLink() const {
    return *m_raiderLink;
}

GameObject& HorseController::MountSpot() const {
    // The spots must be listed in the order of the direction's values; a value past the end
    // throws.
    return *m_mountSpots.at(static_cast<std::size_t>(m_mountingDirection));
}

bool HorseController::IsActive() const {
    return RootTransform().IsActiveSelf();
}

bool HorseController::IsMovingForward() const {
    // The animator's parameters double as memory here: this is the flag last written by an update,
    // not the input of the moment.
    return m_animator->GetBool("Horse_ShouldMoveForward");
}

bool HorseController::IsJumping() const {
    // No motor is active while the horse stands, and it then counts as not jumping.
    return m_activeMotor && m_activeMotor->IsJumping();
}

bool HorseController::IsStanding() const {
    // Mounting and dismounting are left out, so the horse cannot go away under a hero who is
    // getting on or off.
    return m_state == HorseState::None || m_state == HorseState::Idle;
}

float HorseController::GetDistanceToPlayer() const {
    return Distance(RootTransform().Position(), m_playerController->Owner().Position());
}

void HorseController::EnableMountTriggers() {
    for (GameObject* trigger : m_mountTriggers) trigger->SetActive(true);
}

void HorseController::DisableMountTriggers() {
    for (GameObject* trigger : m_mountTriggers) trigger->SetActive(false);
}

void HorseController::ChangeState(HorseState state) {
    // A dissolving horse takes no new state until Hide clears the flag.
    if (m_isDespawning) return;
    m_state = state;
    // Leaves before the lines below, so collider, rig and motor stay as the ride left them. The
    // motor still carries the root motion while UpdateStanding brings the horse to rest.
    if (state == HorseState::Dismounting) {
        m_playerController->FollowCamera().SetStayBehindTarget(false);
        return;
    }
    m_staticCollider->SetEnabled(IsStanding());
    // The agent runs only while the horse follows, so that it does not steer against a rider.
    m_aiRig->SetEnabled(state == HorseState::FollowPlayer);
    // Each ride begins at a walk, and so does the way on after a swim.
    if (state == HorseState::Exploration) m_movementState = MovementState::Walking;
    if (IsStanding()) m_idleStartTime = TimeManager::Time();

    // The states left without a motor are None, Idle and Mounting; OnAnimatorMove then drops the
    // root motion and the horse stays where it is.
    if (state == HorseState::Swimming)
        SetMotor(m_swimMotor.Get());
    else if (state == HorseState::Exploration || state == HorseState::FollowPlayer)
        SetMotor(m_landMotor.Get());
    else
        SetMotor(nullptr);
}

void HorseController::SetMotor(IHorseMotor* motor) {
    // Riding and following share the land motor, so going from one to the other does not exit and
    // enter it again.
    if (motor == m_activeMotor) return;
    if (m_activeMotor) m_activeMotor->OnExit();
    m_activeMotor = motor;
    if (motor) motor->OnEnter();
}

void HorseController::OnUpdate() {
    // This can stay true in each frame of the dissolve; OnDespawn ignores the repeated calls.
    if (ShouldGoAway()) OnDespawn(true);

    const float mouseX = Input::Axis("Mouse X");
    if (mouseX > m_lastMouseX) m_lastMouseMotionTime = TimeManager::Time();
    m_lastMouseX = mouseX;

    if (TimeManager::IsPaused()) return;
    if (m_activeMotor) m_activeMotor->Step();
    switch (m_state) {
    case HorseState::Idle:
    case HorseState::Mounting:
    case HorseState::Dismounting: UpdateStanding(); break;
    case HorseState::Exploration: UpdateRiding(); break;
    case HorseState::Swimming: UpdateSwimming(); break;
    case HorseState::FollowPlayer: UpdateFollowing(); break;
    case HorseState::None: break;
    }
}

bool HorseController::ShouldGoAway() const {
    // With a delay of 30 and a distance of 40, a horse at rest since second 100 goes from second
    // 130 on, once the hero is at least 40 away. Coming close only holds it back and does not
    // restart the clock.
    return IsStanding() && TimeManager::Time() >= m_idleStartTime + m_goAwayDelay &&
           GetDistanceToPlayer() >= m_goAwayDistance;
}

bool HorseController::ManualCameraControl() const {
    // An idle horse counts as manual control however long the mouse has been still, so the camera
    // is not pulled behind it.
    return TimeManager::Time() <= m_lastMouseMotionTime + m_manualCameraControlTimeout ||
           m_animator->GetBool("Horse_IsIdle");
}

bool HorseController::FollowsCamera() const {
    // Takes the idle case out again: the rider can look round a standing horse without turning it.
    return ManualCameraControl() && !m_animator->GetBool("Horse_IsIdle");
}

void HorseController::UpdateStanding() {
    const float easing = m_inputSmoothing * TimeManager::DeltaTime();
    m_animator->SetFloat("Horse_MoveVertical", Lerp(m_animator->GetFloat("Horse_MoveVertical"), 0.0f, easing));
    // Left over from the last ride, it would make a following horse veer.
    m_animator->SetFloat("Horse_MoveHorizontal", 0.0f);
    // Zero input clears all four movement flags, so no clip of walking or turning is asked for.
    WriteMovementFlags(*m_animator, 0.0f, 0.0f);
}

void HorseController::UpdateRiding() {
    // A jump requested earlier and not yet taken up is dropped, so that it cannot fire long after
    // the key was pressed.
    m_animator->ResetTrigger("Horse_Jump");
    // Comes before the check for control, because Steer is also what sets the input to zero when
    // the hero cannot be controlled. Returning first would leave the horse running on its last
    // values.
    Steer(GaitFactor(m_movementState));
    if (!m_playerController->IsControllable()) return;

    if (Input::Pressed("JumpDodgeKick")) m_animator->SetTrigger("Horse_Jump");
    if (Input::Pressed("HorseSpeedToggle")) ChangeGait();
    // ChangeGait refuses to begin a gallop without permission; this ends one that was under way
    // when the permission went.
    if (IsGalloping() && !m_canGallop) {
        m_animator->SetBool("Horse_ForceEndGallop", true);
        m_movementState = MovementState::Trotting;
    }
    // Written after every change of gait above, so the animator sees this frame's final one.
    m_animator->SetBool("Horse_IsGalloping", IsGalloping());
    m_animator->SetBool("Horse_IsTrotting", m_movementState == MovementState::Trotting);
}

void HorseController::UpdateSwimming() {
    // Swimming has a single pace: the gait is not asked, and its flags are cleared below in each
    // frame.
    Steer(WALK_SPEED);
    m_animator->SetBool("Horse_IsGalloping", false);
    m_animator->SetBool("Horse_IsTrotting", false);
    m_animator->SetBool("Horse_IsJumping", false);
}

void HorseController::UpdateFollowing() {
    // The agent only steers; any speed at all sends the clips forward.
    const float speed = m_aiRig->Motor()->Speed();
    m_animator->SetBool("Horse_ShouldMove", speed > DEAD_ZONE);
    m_animator->SetBool("Horse_ShouldMoveForward", speed > 0.0f);
    m_animator->SetBool("Horse_ShouldMoveBackward", speed < 0.0f);
    m_animator->SetBool("Horse_ShouldTurn", false);
    // Repeated in each frame, so the horse's goal moves along with a walking hero.
    TellPlayerPosition();
}

void HorseController::Steer(float gaitFactor) {
    float forward = 0.0f;
    float turn = 0.0f;
    float rawForward = 0.0f;
    // Without control the zeros above are written as they are, with no easing, and the horse gets
    // the order to stop at once.
    if (m_playerController->IsControllable()) {
        const float easing = m_inputSmoothing * TimeManager::DeltaTime();
        const float vertical = Input::Axis("Vertical");
        // While the horse turns with the camera, sideways input would turn it a second time.
        const float horizontal = FollowsCamera() ? 0.0f : Input::Axis("Horizontal");
        // The animator's current value is the start of the easing, so no other copy is kept. Only
        // forward input is multiplied: a full push at a gallop aims at 3, a full pull back at -1.
        // From 1 towards 3 with an easing of 0.1 the value becomes 1.2.
        forward = Lerp(m_animator->GetFloat("Horse_MoveVertical"), vertical > 0.0f ? vertical * gaitFactor : vertical,
                       easing);
        turn = MoveTowards(m_animator->GetFloat("Horse_MoveHorizontal"), horizontal, easing);
        // The flags for moving use the raw axis and so answer at once, while the eased value
        // blends the clips.
        rawForward = Input::AxisRaw("Vertical");
    }
    m_animator->SetFloat("Horse_MoveVertical", forward);
    m_animator->SetFloat("Horse_MoveHorizontal", turn);
    WriteMovementFlags(*m_animator, rawForward, turn);
}

// Goes round from walk to trot to gallop and back to walk. When galloping is not allowed, a trot
// goes straight back to a walk.
void HorseController::ChangeGait() {
    if (m_movementState == MovementState::Walking)
        m_movementState = MovementState::Trotting;
    else if (m_movementState == MovementState::Trotting && m_canGallop)
        m_movementState = MovementState::Galloping;
    else
        m_movementState = MovementState::Walking;
    // A gait chosen at a standstill is kept for the next start, but makes no sound.
    if (m_animator->GetBool("Horse_ShouldMove") || m_animator->GetBool("Horse_ShouldTurn"))
        SendMessage("OnHorsePlayMoveSound");
}

void HorseController::OnAnimatorMove() {
    if (!m_activeMotor || TimeManager::IsPaused()) return;
    // The weight blends between unscaled motion and the factor: with a factor of 1.5, a weight of
    // 0 gives 1, 0.5 gives 1.25 and 1 gives 1.5.
    const float scale = Lerp(1.0f, m_rootMotionScaleFactor, m_animator->GetFloat("Horse_RootMotionScalingWeight"));
    m_activeMotor->Move(m_animator->DeltaPosition() * scale);
    m_activeMotor->Rotate(m_animator->DeltaRotation());
    // A following horse has a motor as well, but must not take hold of the hero's camera.
    const bool isRidden = m_state == HorseState::Exploration || m_state == HorseState::Swimming;
    if (isRidden && m_playerController->IsControllable()) SteerCamera();
}

void HorseController::SteerCamera() {
    m_playerController->FollowCamera().SetStayBehindTarget(!ManualCameraControl());
    if (!FollowsCamera()) return;
    // Only the yaw is taken, so the horse stays level when the camera looks up or down.
    const Quat heading = Euler(0.0f, YawOf(m_playerController->GetCamera().Forward()), 0.0f);
    GameObject& root = RootTransform();
    root.SetRotation(Lerp(root.Rotation(), heading, m_turnSpeed * TimeManager::DeltaTime()));
}

void HorseController::OnJump() {
    // The horse has no falling state to keep it from jumping again in mid-air.
    if (m_landMotor->IsGrounded()) m_landMotor->Jump();
}

void HorseController::OnSpawn(const Vec3& position) {
    // The height is flattened out of the direction, or a horse spawned above or below the hero
    // would be tilted towards him.
    OnSpawn(position, LookRotation(Flat(m_playerController->Owner().Position() - position)), true);
}

void HorseController::OnSpawn(const Vec3& position, const Quat& rotation, bool followPlayer) {
    if (m_isDespawning) return;
    // The order matters: the meeting side is judged from the new position, and the memory is
    // filled before ChangeState switches the rig on, so the tree does not start with the goal of
    // an earlier trip.
    RootTransform().SetPositionAndRotation(position, rotation);
    ChooseMeetingSide();
    TellPlayerPosition();
    RootTransform().SetActive(true);
    ChangeState(followPlayer ? HorseState::FollowPlayer : HorseState::Idle);
    SendMessage("OnHorseSpawned");
}

// A horse that came up to the hero from behind would stop in the camera's line and fill the picture with its neck.
// It comes to a point beside the hero instead, on its own side, or on the other where its own has no footing; where
// neither has, it comes as near as it may to the hero.
void HorseController::TellPlayerPosition() {
    const Vec3 player = m_playerController->Owner().Position();
    WorkingMemory& memory = m_aiRig->Memory();
    memory.Set(PLAYER_POSITION, player);
    const Vec3 right = Flat(m_playerController->GetCamera().Right());
    // The horse's own side is tried first. With the hero at x = 10, a right of (1, 0, 0) and side
    // 1, the points lie at x = 11.8 and then x = 8.2.
    for (const float side : {m_meetingSide, -m_meetingSide}) {
        const Vec3 point = player + Normalized(right) * (side * MEETING_GAP);
        // Where there is no navigation mesh to ask, the first side is taken as it is. A right
        // vector with no flat part gives no side at all and leads to the fallback.
        if (LengthSquared(right) > 0.0f && (!Navigation::HasAnyMesh() || m_aiRig->IsOnNavigationMesh(point))) {
            memory.Set(MEETING_POINT, point);
            memory.Set(MEETING_REACH_KEY, MEETING_REACH);
            return;
        }
    }
    memory.Set(MEETING_POINT, player);
    memory.Set(MEETING_REACH_KEY, m_followDistance);
}

void HorseController::ChooseMeetingSide() {
    const Vec3 fromPlayer = RootTransform().Position() - m_playerController->Owner().Position();
    // The sign of the dot product tells the side; exactly in line with the hero, it is the right.
    // It is settled once as a trip begins, so the goal does not jump across the hero while the
    // horse passes him.
    m_meetingSide = Dot(fromPlayer, m_playerController->GetCamera().Right()) < 0.0f ? -1.0f : 1.0f;
}

void HorseController::OnFollowPlayer() {
    // A call has an effect only on a visible horse at rest and out of reach; one that is ridden,
    // swimming or already on its way carries on.
    if (!IsActive() || m_isDespawning || !IsStanding() || GetDistanceToPlayer() <= m_followDistance) return;
    ChooseMeetingSide();
    TellPlayerPosition();
    ChangeState(HorseState::FollowPlayer);
}

void HorseController::OnReachedPlayerPosition() {
    // Idle switches the rig off and starts the waiting time for going away anew.
    ChangeState(HorseState::Idle);
    Log::Info("The horse has reached its destination!");
}

void HorseController::OnDespawn(bool dissolve) {
    if (m_isDespawning) {
        // Only the effect is ended here. The waiting DissolveAsync is what calls Hide, so
        // Despawned is raised once and not twice.
        if (!dissolve) m_dissolveEffect->Stop();
    } else if (dissolve) {
        StartRoutine(DissolveAsync());
    } else {
        Hide();
    }
}

Routine HorseController::DissolveAsync() {
    // Raised before the first wait, so spawning, following and changes of state are refused from
    // this frame on.
    m_isDespawning = true;
    m_dissolveEffect->Play();
    while (m_dissolveEffect->IsDissolving()) co_await NextFrame();
    Hide();
}

void HorseController::Hide() {
    // The horse is inactive before Despawned is raised, so listeners find IsActive false. After a
    // dissolve the flag falls last, and an OnSpawn called from a listener does nothing.
    RootTransform().SetActive(false);
    Despawned(*this);
    m_isDespawning = false;
}

bool HorseController::IsCarryingPlayer() const {
    return m_playerController && m_playerController->Owner().IsDescendantOf(RootTransform());
}

void HorseController::OnDestroySelf() {
    // A rider hangs under the horse, and would be destroyed with it.
    if (IsCarryingPlayer()) m_playerController->MotionController()->OnForceDismountHorse();
    Destroy(RootTransform());
}

void HorseController::SetStateTrigger(Name trigger) {
    // Both triggers are cleared first, so that an older one still waiting cannot send the animator
    // back out of the new state.
    m_animator->ResetTrigger("Horse_EnterExploration");
    m_animator->ResetTrigger("Horse_EnterSwimming");
    m_animator->SetTrigger(trigger);
}

void HorseController::OnDeepWaterEnter(WaterVolume& volume) {
    // A water level of 10 and a start depth of 1.4 give a desired depth of 8.6, a height in the
    // world and not a distance below the surface.
    m_swimMotor->SetDesiredDepth(volume.WaterLevel() - m_startSwimDepth);
    // Applies to a horse that falls into water from the air, and must be asked before the volume
    // is stored, as an empty reference is what marks the first entry.
    if (!m_waterVolume && !m_landMotor->IsGrounded()) m_swimMotor->PushDown();
    m_waterVolume = volume;
    // The state itself changes later, with the message OnStartSwimming.
    SetStateTrigger("Horse_EnterSwimming");
}

void HorseController::OnDeepWaterExit() {
    m_waterVolume = nullptr;
    SetStateTrigger("Horse_EnterExploration");
}

void HorseController::OnStartSwimming() {
    // The state is changed before the event is raised, so listeners already find the horse
    // swimming.
    ChangeState(HorseState::Swimming);
    m_playerController->SetAIVisibility(false);
    SwimStarted();
}

void HorseController::OnStopSwimming() {
    ChangeState(HorseState::Exploration);
    m_playerController->SetAIVisibility(true);
    SwimEnded();
}

std::shared_ptr<HorseSwimmingSaveData> HorseController::GetSwimmingSaveData() const {
    const std::optional<std::string> id = IsSwimming() ? SavedIdOf(m_waterVolume) : std::nullopt;
    // Null stands for nothing to restore: the horse is not swimming, or its water has no saved id.
    if (!id) return nullptr;
    return std::make_shared<HorseSwimmingSaveData>(HorseSwimmingSaveData{*id, m_swimMotor->DesiredDepth()});
}

void HorseController::OnRestoreSwimState(const HorseSwimmingSaveData& record) {
    m_waterVolume = FindSavedWater(record.waterVolumeID, m_waterVolume);
    // If the water cannot be found, the horse keeps its present state and no trigger is set.
    if (!m_waterVolume) return;
    m_swimmingStarter->OnRestoreSwimState(*m_waterVolume);
    // Set after the starter has been told of the water, so that the recorded depth is the one that
    // stands.
    m_swimMotor->SetDesiredDepth(record.desiredDepth);
    SetStateTrigger("Horse_EnterSwimming");
}

}
