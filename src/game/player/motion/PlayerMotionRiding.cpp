// The rider's half of PlayerMotionController.

#include "game/player/motion/PlayerMotionController.h"

#include "engine/physics/CharacterMover.h"
#include "game/core/time/TimeManager.h"
#include "game/player/camera/SimpleRpgCamera.h"
#include "game/player/horse/HorseController.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

namespace {

/// Seconds between sitting down and getting control of the horse.
constexpr float SETTLING_TIME = 0.3f;
/// Metres a second, on the way to the stirrup.
constexpr float STEPPING_SPEED = 5.0f;

// MirrorHorse copies these under the same name, so both animators must have them. Horse_IsSwimming
// is left out because it is only read, to tell whether a trigger is due.
constexpr Name MIRRORED_FLAGS[] = {
    "Horse_IsJumping",  "Horse_ShouldMove",     "Horse_ShouldMoveForward", "Horse_ShouldMoveBackward",
    "Horse_ShouldTurn", "Horse_ForceEndGallop", "Horse_IsGalloping",       "Horse_IsTrotting",
};
constexpr Name MIRRORED_BLENDS[] = {"Horse_MoveVertical", "Horse_MoveHorizontal"};

}

void PlayerMotionController::DescribeRiding(Type<PlayerMotionController>& type) {
    type.Message("OnHorseMountingStart", &PlayerMotionController::OnHorseMountingStart);
    type.Message("OnHorseMounted", &PlayerMotionController::OnHorseMounted);
    type.Message("OnHorseDismountingStart", &PlayerMotionController::OnHorseDismountingStart);
    type.Message("OnHorseDismounted", &PlayerMotionController::OnHorseDismounted);
}

// The side is set before the trigger, so that the animator has it when it picks the clip. The
// state stays as it is until OnHorseMountingStart.
void PlayerMotionController::OnMountHorse(HorseController& horse) {
    m_horseController = horse;
    m_animator->SetInteger("Horse_MountingSide", static_cast<int>(horse.MountingDirection()));
    SetStateTrigger("EnterHorseRiding");
}

void PlayerMotionController::OnHorseMountingStart() {
    if (!m_horseController) {
        OnResetCombatState();
        return;
    }
    // A leftover request to sheathe would read as one to dismount.
    ResetStateTriggers();
    // StepUpTo walks only in this state, so the change comes before the routine starts.
    ChangeState(PlayerState::HorseRiding);
    StartRoutine(StepUpTo(m_horseController->MountSpot()));
    m_horseController->DisableMountTriggers();
    m_horseController->ChangeState(HorseState::Mounting);
}

// AttachTo puts the root on the spot at once, so the way is taken off again and then paid back in
// steps. From 1 m away, with frames of 0.02 s, each step is 0.1 m and ten of them reach the spot.
// The rotation is not spread out.
Routine PlayerMotionController::StepUpTo(Ref<GameObject> spot) {
    // The way is covered on top of the clip's own motion, so that neither the hero nor the camera jumps.
    Vec3 way = spot->Position() - Root().Position();
    AttachTo(*spot);
    Root().SetPosition(Root().Position() - way);
    // Sitting down ends the way, however much of it is left: the seat is the place.
    while (way != Vec3(0.0f) && m_state == PlayerState::HorseRiding && Root().Parent() == spot) {
        // The last step is the whole rest, which leaves zero and ends the loop.
        const Vec3 step = ClampLength(way, STEPPING_SPEED * TimeManager::DeltaTime());
        Root().SetPosition(Root().Position() + step);
        way -= step;
        co_await NextFrame();
    }
}

// Until TakeReins has run, m_isOnHorse is false, so the rider neither mirrors the horse nor can
// ask to dismount.
Routine PlayerMotionController::OnHorseMounted() {
    co_await Seconds(SETTLING_TIME);
    // A fight may have called the rider down again meanwhile.
    if (!m_horseController || m_horseController->State() != HorseState::Mounting) co_return;
    m_horseController->ChangeState(HorseState::Exploration);
    TakeReins(*m_horseController);
}

// Does at once what the mounting clip's events would do, and ResetHorseRiding brings the animator
// along. A swimming horse keeps its state.
void PlayerMotionController::OnForceMountHorse(HorseController& horse) {
    m_horseController = horse;
    ChangeState(PlayerState::HorseRiding);
    horse.DisableMountTriggers();
    if (!horse.IsSwimming()) horse.ChangeState(HorseState::Exploration);
    TakeReins(horse);
    AnimSetTrigger("ResetHorseRiding");
}

void PlayerMotionController::AttachTo(GameObject& place) {
    Root().SetParent(&place);
    Root().SetPositionAndRotation(place.Position(), place.Rotation());
}

void PlayerMotionController::TakeReins(HorseController& horse) {
    AttachTo(horse.RiderLink());
    Player().HorseMounted();
    m_isOnHorse = true;
    // The horse's look-at point is moved to the player's before the camera changes its target, so
    // the view does not jump.
    horse.TargetLookAt().SetPosition(Player().TargetLookAt()->Position());
    Player().FollowCamera().target = horse.TargetLookAt();
}

void PlayerMotionController::UpdateAnimatorHorseRiding() {
    if (m_isOnHorse && m_horseController) {
        MirrorHorse(*m_horseController);
        if (WasPressed("DismountHorse") && !Player().IsInCombat() && !m_horseController->IsSwimming())
            OnDismountHorse();
    }
    m_animator->SetFloat("MoveHorizontal", 0.0f);
    m_animator->SetFloat("MoveVertical", 0.0f);
}

void PlayerMotionController::MirrorHorse(HorseController& horse) {
    // Nothing here sets Horse_IsSwimming on the rider, so the trigger is repeated until the
    // rider's animator agrees with the horse.
    if (horse.IsSwimming() != m_animator->GetBool("Horse_IsSwimming"))
        AnimSetTrigger(horse.IsSwimming() ? Name("Horse_EnterSwimming") : Name("Horse_EnterExploration"));

    const Animator& source = horse.GetAnimator();
    for (const Name flag : MIRRORED_FLAGS) m_animator->SetBool(flag, source.GetBool(flag));
    m_animator->SetInteger("Horse_IdleBlend", source.GetInteger("Horse_IdleBlend"));
    for (const Name blend : MIRRORED_BLENDS) m_animator->SetFloat(blend, source.GetFloat(blend));
}

void PlayerMotionController::OnDismountHorse() {
    SetStateTrigger("EnterExploration");
}

// Taking the horse out of HorseState::Mounting also makes an OnHorseMounted that is still waiting
// give up.
void PlayerMotionController::OnHorseDismountingStart() {
    Player().FollowCamera().target = Player().TargetLookAt();
    if (m_horseController) m_horseController->ChangeState(HorseState::Dismounting);
}

// After a forced dismount the state has changed, so a late event from the clip does nothing.
// LeaveHorse reads the horse, so the reference is cleared after it.
void PlayerMotionController::OnHorseDismounted() {
    if (m_state != PlayerState::HorseRiding) return;
    LeaveHorse();
    m_horseController = nullptr;
    ChangeState(PlayerState::Exploration);
    Player().HorseDismounted();
    m_isOnHorse = false;
}

void PlayerMotionController::LeaveHorse() {
    const Vec3 landing = Root().Position();
    const Vec3 underHorse = m_horseController->RootTransform().Position();
    Root().SetParent(nullptr);
    // The clip knows nothing of walls and hillsides. Walking its way from under the horse keeps the hero out of them.
    Root().SetPositionAndRotation(underHorse, Euler(0.0f, YawOf(Root().Forward()), 0.0f));
    // With the horse at (0, 0, 0) and the clip's end at (1.2, 0.4, 0), the hero walks (1.2, 0, 0)
    // and may be stopped earlier by a wall.
    Player().GetCharacterController().Move(Flat(landing - underHorse));

    m_horseController->ChangeState(HorseState::Idle);
    m_horseController->EnableMountTriggers();
}

// Runs the handlers of both dismounting events in their order, without the clip. For a dead player
// it ends there, since the rest would put the animator back in a living stance.
void PlayerMotionController::OnForceDismountHorse() {
    if (m_state != PlayerState::HorseRiding) return;
    OnHorseDismountingStart();
    OnHorseDismounted();
    if (Player().IsDead()) return;
    ResetStateTriggers();
    OnResetCombatState();
    Player().SetAIVisibility(true);
}

}
