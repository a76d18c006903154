#include "game/player/motion/RangedMotionController.h"

#include "game/player/feedback/PlayerAimController.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

void RangedMotionController::OnCreate() {
    ClassMotionController::OnCreate();
    m_aimController = Player().GetComponent<PlayerAimController>();
}

void RangedMotionController::UpdateAnimatorExploration() {
    m_aimController->SetIKWeight(0.0f);
    ClassMotionController::UpdateAnimatorExploration();
}

Vec2 RangedMotionController::PrepareCombatFrame(Animator& animator) {
    m_aimController->SetIKWeight(animator.GetFloat("AimIKWeight"));
    // A held button asks anew each frame, so that letting go leaves no shot pending. Only punches are queued.
    if (IsWeaponEquipped()) AnimResetTrigger("Attack");
    return RawMoveInput();
}

void RangedMotionController::OnDeepWaterEnter(WaterVolume& volume) {
    m_aimController->SetIKWeight(0.0f);
    ClassMotionController::OnDeepWaterEnter(volume);
}

}
