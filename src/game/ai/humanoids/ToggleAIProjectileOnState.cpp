/*
 * Pairs a hide on entry with a show on exit, through the AIController found from the animator
 * upwards, and does nothing without one.
 */
#include "game/ai/humanoids/ToggleAIProjectileOnState.h"

#include "engine/animation/Animator.h"
#include "game/ai/frame/AIController.h"

namespace Velmorian {

void ToggleAIProjectileOnState::Enter(Animator& animator) {
    AIController* controller = animator.GetComponentInParent<AIController>();
    if (!controller) return;
    m_wasProjectileVisible = controller->IsProjectileVisible();
    if (m_wasProjectileVisible) controller->OnHideProjectile();
}

void ToggleAIProjectileOnState::Exit(Animator& animator) {
    AIController* controller = animator.GetComponentInParent<AIController>();
    // The shot may have been fired or cancelled meanwhile; OnShowProjectile checks the hand
    // itself.
    if (controller && m_wasProjectileVisible) controller->OnShowProjectile();
}

}
