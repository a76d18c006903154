/*
 * Carries state both ways around a tick: hit and attack flags go from the animator to working
 * memory before it, and the flee decision goes back to the animator after it. Hits, stuns and
 * death reach the animator directly, between ticks.
 */
#include "game/ai/creatures/CreatureAggressiveAnimationModule.h"

#include "engine/ai/WorkingMemory.h"
#include "engine/animation/Animator.h"
#include "game/ai/frame/AINames.h"
#include "game/combat/hits/AttackHitInfo.h"

namespace Velmorian {

namespace {

constexpr float MIN_MOVE_INPUT = 0.1f;

}

void CreatureAggressiveAnimationModule::OnHit(const AttackHitInfo& hit) const {
    if (m_animator && hit.canStagger) m_animator->SetTrigger(AIParameter::HIT);
}

void CreatureAggressiveAnimationModule::OnDead() const {
    if (!m_animator) return;
    // A trigger still pending at death could otherwise start a flinch or an attack afterwards.
    m_animator->ResetTrigger(AIParameter::HIT);
    m_animator->ResetTrigger(AIParameter::ATTACK);
}

void CreatureAggressiveAnimationModule::SetStunned(bool stunned) const {
    if (m_animator) m_animator->SetBool(AIParameter::IS_STUNNED, stunned);
}

void CreatureAggressiveAnimationModule::OnBeforeTick() {
    MirrorAnimatorFlag(AIParameter::IS_HIT, AIKey::IS_HIT);
    MirrorAnimatorFlag(AIParameter::IS_ATTACKING, AIKey::IS_ATTACKING);
}

void CreatureAggressiveAnimationModule::OnAfterTick() {
    Animator* animator = m_animator;
    if (!animator) return;
    // The length ignores direction, so backing and sidestepping count too: -0.3 and 0.4 give 0.5,
    // which is above the threshold.
    const float input =
        Length(Vec2(animator->GetFloat(AIParameter::MOVE_VERTICAL), animator->GetFloat(AIParameter::MOVE_HORIZONTAL)));
    animator->SetFloat(AIParameter::MOVE_INPUT, input);
    animator->SetBool(AIParameter::SHOULD_MOVE, input > MIN_MOVE_INPUT);
    animator->SetBool(AIParameter::SHOULD_FLEE, Memory().GetBool(AIKey::SHOULD_FLEE));
}

}
