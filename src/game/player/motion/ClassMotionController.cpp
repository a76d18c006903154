/*
 * Turns input on land into animator parameters and triggers, for exploration and for combat
 * stance. Both update methods write movement first, which also clears last frame's unused
 * requests, and read the buttons afterwards. In combat the derived class supplies the direction
 * and the attack rule through its virtual methods. Attacks, drawing and swaps restart one shared
 * countdown, and when it runs out the weapon is sheathed.
 */
#include "game/player/motion/ClassMotionController.h"

#include "game/core/time/TimeManager.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

namespace {

constexpr Name SKILL_BUTTONS[] = {"Skill_0", "Skill_1", "Skill_2", "Skill_3"};

/// Requests that lapse unless the animator takes them in the frame of the press.
constexpr Name ONE_FRAME_TRIGGERS[] = {"SwapWeapons", "Jump", "Dodge", "Kick", "CastSkill"};

}

// Starting the countdown here keeps it from being measured from time zero.
void ClassMotionController::OnCreate() {
    PlayerMotionController::OnCreate();
    RestartSheatheCountdown();
}

bool ClassMotionController::CanGameBeSaved() const {
    const Animator* animator = GetAnimator();
    return animator && animator->GetBool("Saving_Allowed");
}

void ClassMotionController::OnPlayerClassChanged() {
    if (Animator* animator = GetAnimator()) WriteWeaponParameters(*animator);
    RestartSheatheCountdown();
    PlayerMotionController::OnPlayerClassChanged();
}

// The weapon parameters go first, since the base method may set ResetCombat, and the restarted
// stance needs the new weapon's values.
void ClassMotionController::OnClassWeaponChanged() {
    if (Animator* animator = GetAnimator()) WriteWeaponParameters(*animator);
    PlayerMotionController::OnClassWeaponChanged();
}

void ClassMotionController::UnsheatheWeapon() {
    PlayerMotionController::UnsheatheWeapon();
    RestartSheatheCountdown();
}

void ClassMotionController::OnReadyToSwapWeapons() {
    PlayerMotionController::OnReadyToSwapWeapons();
    if (Player().CanSwapWeapons()) RestartSheatheCountdown();
}

// Hit and Attack are cleared so that a trigger left over from combat can't fire later. The attack
// button only asks to draw the weapon here.
void ClassMotionController::UpdateAnimatorExploration() {
    Animator& animator = *GetAnimator();
    AnimResetTrigger("Hit");
    AnimResetTrigger("Attack");
    WriteMovement(animator, RawMoveInput());
    animator.SetFloat("DodgeHorizontal", 0.0f);
    animator.SetFloat("DodgeVertical", 0.0f);

    if (WasPressed("JumpDodgeKick")) Jump();
    ReadSkillInput();
    if (WasPressed("Attack")) UnsheatheWeapon();
    if (WasPressed("QuickSwapWeapons")) OnQuickSwapWeapons();
}

void ClassMotionController::UpdateAnimatorCombat() {
    PlayerMotionController::UpdateAnimatorCombat();
    Animator& animator = *GetAnimator();
    const Vec2 rawInput = PrepareCombatFrame(animator);
    WriteMovement(animator, rawInput);
    // Movement is written even without control, when the input axes read zero, so the figure
    // doesn't keep walking on old values.
    if (!Player().IsControllable()) return;

    if (WasPressed("JumpDodgeKick")) DodgeOrJump(animator, rawInput);
    ReadAttackInput(animator);
    ReadSkillInput();
    // Checked after the attack input, so that an attack in this frame has already restarted the
    // countdown.
    if (IsTimeToSheathe()) SheatheWeapon();
    if (WasPressed("QuickSwapWeapons")) OnQuickSwapWeapons();
}

void ClassMotionController::WriteMovement(Animator& animator, Vec2 rawInput) {
    // Has to run before the buttons are read, or it would wipe out the requests of this same
    // frame.
    for (const Name trigger : ONE_FRAME_TRIGGERS) AnimResetTrigger(trigger);
    const Vec2 input = MoveInput();
    animator.SetFloat("MoveHorizontal", input.x);
    animator.SetFloat("MoveVertical", input.y);
    animator.SetFloat("InputMagnitude", Length(rawInput));
    animator.SetFloat("FallDistance", CheckFallDistance());
    animator.SetBool("IsJumping", IsJumping());
    animator.SetBool("IsGrounded", IsGrounded());
    animator.SetBool("IsWeaponEquipped", IsWeaponEquipped());
    WriteWeaponParameters(animator);
}

// Raw input (0, 1) or (0, 0) jumps; (-1, 1) dodges with DodgeHorizontal at -1. A dodge in progress
// blocks another dodge, but not a jump.
void ClassMotionController::DodgeOrJump(Animator& animator, Vec2 rawInput) {
    if (rawInput.x == 0.0f && rawInput.y >= 0.0f) {
        Jump();
    } else if (!animator.GetBool("IsDodging")) {
        animator.SetFloat("DodgeHorizontal", rawInput.x);
        animator.SetFloat("DodgeVertical", 0.0f);
        AnimSetTrigger("Dodge");
    }
}

void ClassMotionController::ReadSkillInput() {
    for (int slot = 0; slot < std::ssize(SKILL_BUTTONS); ++slot)
        if (WasPressed(SKILL_BUTTONS[slot])) CastSkill(slot);
}

void ClassMotionController::Attack(Animator& animator) {
    AnimSetTrigger("Attack");
    animator.SetBool("IsInCombatMode", true);
    RestartSheatheCountdown();
}

void ClassMotionController::RestartSheatheCountdown() {
    m_lastAttackTime = TimeManager::Time();
}

bool ClassMotionController::IsTimeToSheathe() const {
    // Asking again would withdraw a request to mount, which sheathes the weapon anyway.
    if (GetAnimator()->GetBool("EnterHorseRiding")) return false;
    // With the last attack at 100 s and a delay of 8 s this holds from 108 s on, provided the
    // fight is over and the stance remains.
    const PlayerController& player = Player();
    return !player.IsInCombat() && player.IsInCombatStance() &&
           TimeManager::Time() >= m_lastAttackTime + player.SheatheWeaponDelay();
}

}
