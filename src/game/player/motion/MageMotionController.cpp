/*
 * Sets the Mage's weapon parameters and reads its attack button, on top of the shared ranged
 * behaviour.
 */
#include "game/player/motion/MageMotionController.h"

#include "game/core/classes/PlayerClass.h"
#include "game/core/items/EquipableItem.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

void MageMotionController::OnClassWeaponChanged() {
    RangedMotionController::OnClassWeaponChanged();
    // A controller that isn't the player's current one must not ask for a projectile.
    if (Player().IsInCombatStance() && Player().MotionController() == this) Player().OnInstantiateProjectile();
}

void MageMotionController::WriteWeaponParameters(Animator& animator) {
    // IsWeaponEquipped is false for a null weapon, so the pointer is read only when set.
    const bool isPassive = !IsWeaponEquipped() || GetPlayerClass().weapon->isPassive;
    animator.SetFloat("PassiveWeaponWeight", isPassive ? 1.0f : 0.0f);
    animator.SetBool("IsWeaponPassive", isPassive);
}

void MageMotionController::ReadAttackInput(Animator& animator) {
    if (IsWeaponEquipped() ? IsHeld("AttackHold") : WasPressed("Attack")) Attack(animator);
}

}
