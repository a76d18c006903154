/*
 * Translates the Ranger's gear and attack button into animator parameters. With a weapon equipped,
 * holding the button raises IsAttacking and letting go clears it; bare-handed, a press goes
 * straight to Attack. The animator's states decide when raising is allowed, and two of its flags
 * decide whether the game can be saved.
 */
#include "game/player/motion/RangerMotionController.h"

#include "game/core/classes/PlayerClass.h"
#include "game/core/items/EquipableItem.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

namespace {

/// The animator's "WeaponType".
enum ShooterKind { NO_SHOOTER = -1, BOW, RIFLE };

// Null and other weapon types give NO_SHOOTER, so the animator gets -1 for them.
ShooterKind KindOf(const EquipableItem* weapon) {
    if (weapon && weapon->type == EquipableType::Bow) return BOW;
    if (weapon && weapon->type == EquipableType::Rifle) return RIFLE;
    return NO_SHOOTER;
}

}

// Base layer and attack layer must both agree, and without an animator saving is refused.
bool RangerMotionController::CanGameBeSaved() const {
    const Animator* animator = GetAnimator();
    return animator && animator->GetBool("Saving_AllowedBase") && animator->GetBool("Saving_AllowedAttack");
}

void RangerMotionController::WriteWeaponParameters(Animator& animator) {
    const PlayerClass& ranger = GetPlayerClass();
    animator.SetInteger("WeaponType", KindOf(ranger.weapon));
    animator.SetBool("IsQuiverEquipped", ranger.quiver != nullptr);
    animator.SetBool("HasArrowInHand", Player().HasArrowInHand());
}

void RangerMotionController::ReadAttackInput(Animator& animator) {
    if (!IsWeaponEquipped() && WasPressed("Attack")) Attack(animator);
    // Losing the weapon during a hold ends it just like letting go, so the next hold begins
    // afresh.
    if (!IsWeaponEquipped() || !IsHeld("AttackHold")) {
        animator.SetBool("IsAttacking", false);
        m_isAttackButtonDown = false;
        return;
    }
    // The flag confines BeginHold to the first frame of a hold; otherwise the quiver notice would
    // repeat every frame.
    if (!m_isAttackButtonDown) BeginHold(animator);
    // Other states delay the raise but don't undo it: once set, IsAttacking stays until the hold
    // ends.
    if (IsIdleOrMoving()) animator.SetBool("IsAttacking", true);
    RestartSheatheCountdown();
}

void RangerMotionController::BeginHold(Animator& animator) {
    m_isAttackButtonDown = true;
    animator.SetBool("IsInCombatMode", true);
    const PlayerClass& ranger = GetPlayerClass();
    if (KindOf(ranger.weapon) == BOW && !ranger.quiver) Notify("You need to equip a quiver to fire arrows.");
}

bool RangerMotionController::IsIdleOrMoving() const {
    const Name tag = GetAnimator()->CurrentState(0).tag;
    return tag == "Idle" || tag == "Walking";
}

void RangerMotionController::OnDeepWaterEnter(WaterVolume& volume) {
    // State() is asked before the base class handles the water, which may change it.
    if (State() == PlayerState::Combat) Player().OnDrawBowStringEnd();
    RangedMotionController::OnDeepWaterEnter(volume);
}

// The attack layer has a trigger of its own for entering the water.

void RangerMotionController::AnimSetTrigger(Name trigger) {
    if (trigger == "EnterSwimming") RangedMotionController::AnimSetTrigger("Attack_EnterSwimming");
    RangedMotionController::AnimSetTrigger(trigger);
}

void RangerMotionController::AnimResetTrigger(Name trigger) {
    if (trigger == "EnterSwimming") RangedMotionController::AnimResetTrigger("Attack_EnterSwimming");
    RangedMotionController::AnimResetTrigger(trigger);
}

}
