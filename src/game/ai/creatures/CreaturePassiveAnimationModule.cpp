/*
 * Copies the hit flag from the animator to working memory before a tick and derives the moving
 * flag from the move input after it. Stagger hits and stuns go straight to the animator when they
 * happen.
 */
#include "game/ai/creatures/CreaturePassiveAnimationModule.h"

#include "engine/animation/Animator.h"
#include "game/ai/frame/AINames.h"
#include "game/combat/hits/AttackHitInfo.h"

namespace Velmorian {

namespace {

// Grazing shuffles a little without counting as moving off.
constexpr float MIN_MOVE_INPUT = 0.2f;

}

void CreaturePassiveAnimationModule::OnHit(const AttackHitInfo& hit) const {
    if (m_animator && hit.canStagger) m_animator->SetTrigger(AIParameter::HIT);
}

void CreaturePassiveAnimationModule::SetStunned(bool stunned) const {
    if (m_animator) m_animator->SetBool(AIParameter::IS_STUNNED, stunned);
}

void CreaturePassiveAnimationModule::OnBeforeTick() {
    MirrorAnimatorFlag(AIParameter::IS_HIT, AIKey::IS_HIT);
}

void CreaturePassiveAnimationModule::OnAfterTick() {
    // The sign is dropped, so an input of -0.5 counts as moving just as 0.5 does, while exactly
    // 0.2 does not.
    if (Animator* animator = m_animator)
        animator->SetBool(AIParameter::SHOULD_MOVE,
                          std::abs(animator->GetFloat(AIParameter::MOVE_INPUT)) > MIN_MOVE_INPUT);
}

}
