/*
 * Applies status effects to a CreatureAI and its Animator through paired begin and end calls. Stun
 * and knock-down share Hold and Release, differing only in the animator flag and the setting that
 * permits them. A slow-down leaves those flags alone and scales animation and run speed instead.
 * Either component may be absent, and the other is still served.
 */
#include "game/ai/creatureai/StatusEffectCreatureAI.h"

#include "engine/ai/CreatureAI.h"
#include "engine/animation/Animator.h"
#include "game/ai/frame/SlowDown.h"

namespace Velmorian {
namespace {

constexpr Name IS_STUNNED = "isStunned";
constexpr Name IS_KNOCKED = "isKnocked";

}

void StatusEffectCreatureAI::Describe(Type<StatusEffectCreatureAI>& type) {
    type.Field("canBeStunned", &StatusEffectCreatureAI::m_canBeStunned);
    type.Field("canBeKnocked", &StatusEffectCreatureAI::m_canBeKnocked);
    type.Field("startSpeed", &StatusEffectCreatureAI::m_startSpeed);
}

void StatusEffectCreatureAI::OnCreate() {
    m_animator = GetComponentInChildren<Animator>();
    m_creatureAI = GetComponent<CreatureAI>();
}

bool StatusEffectCreatureAI::Hold(Name flag, bool allowed) {
    // Refused before anything is touched, so false means that no flag was set and movement was not
    // interrupted.
    if (!allowed) return false;
    if (m_animator) m_animator->SetBool(flag, true);
    if (m_creatureAI) {
        m_creatureAI->SetFrozen(true);
        m_creatureAI->StopMovement();
    }
    return true;
}

void StatusEffectCreatureAI::Release(Name flag) {
    if (m_animator) m_animator->SetBool(flag, false);
    // A dead creature's agent is off, and it stays as it fell.
    if (m_creatureAI && m_creatureAI->IsNavigationAgentEnabled()) {
        m_creatureAI->ResumeMovement();
        m_creatureAI->SetFrozen(false);
    }
}

bool StatusEffectCreatureAI::OnStunBegin(Character* /*attacker*/) {
    return Hold(IS_STUNNED, m_canBeStunned);
}

void StatusEffectCreatureAI::OnStunEnd() {
    Release(IS_STUNNED);
}

bool StatusEffectCreatureAI::OnSlowDownBegin(Character* /*attacker*/, int percentage) {
    const float share = SlowedPace(percentage);
    if (m_animator) m_animator->SetSpeed(share);
    // Taken from the configured speed, not the current one, so repeated slow-downs don't compound:
    // with a start speed of 5, a share of 0.6 gives 3 each time.
    if (m_creatureAI) m_creatureAI->SetRunSpeed(share * m_startSpeed);
    return true;
}

void StatusEffectCreatureAI::OnSlowDownEnd() {
    if (m_animator) m_animator->SetSpeed(1.0f);
    if (m_creatureAI) m_creatureAI->SetRunSpeed(m_startSpeed);
}

bool StatusEffectCreatureAI::OnKnockDownBegin(Character* /*attacker*/, Vec3 /*awayFrom*/) {
    return Hold(IS_KNOCKED, m_canBeKnocked);
}

void StatusEffectCreatureAI::OnKnockDownEnd() {
    Release(IS_KNOCKED);
}

}
