#include "game/ai/creatures/CreatureControllerPassive.h"

#include "engine/ai/AIRig.h"
#include "engine/animation/Animator.h"
#include "game/ai/creatures/CreaturePassiveAnimationModule.h"
#include "game/ai/creatures/CreaturePassiveCombatModule.h"
#include "game/ai/frame/AINames.h"
#include "game/ai/frame/SlowDown.h"
#include "game/combat/hits/AttackHitInfo.h"

namespace Velmorian {

void CreatureControllerPassive::Describe(Type<CreatureControllerPassive>& type) {
    using Self = CreatureControllerPassive;
    type.Field("canBeStunned", &Self::m_canBeStunned);
    type.Field("speedParameters", &Self::m_speedParameters);
    type.Message("OnHitByAttack", &Self::OnHitByAttack);
    type.Message("OnValidateOpponents", &Self::OnValidateOpponents);
    type.Message("OnDead", &Self::OnDead);
    type.Message("OnStartPanicking", &Self::OnStartPanicking);
    type.Message("OnStopPanicking", &Self::OnStopPanicking);
}

void CreatureControllerPassive::OnCreate() {
    m_animator = GetComponentInChildren<Animator>();
    m_aiRig = GetComponentInChildren<AIRig>();
}

CreaturePassiveCombatModule* CreatureControllerPassive::CombatModule() const {
    return m_aiRig ? m_aiRig->FindModule<CreaturePassiveCombatModule>() : nullptr;
}

CreaturePassiveAnimationModule* CreatureControllerPassive::AnimationModule() const {
    return m_aiRig ? m_aiRig->FindModule<CreaturePassiveAnimationModule>() : nullptr;
}

void CreatureControllerPassive::OnHitByAttack(const AttackHitInfo& hit) {
    if (auto* combat = CombatModule()) combat->OnHit(hit.attacker);
    if (auto* animation = AnimationModule()) animation->OnHit(hit);
}

void CreatureControllerPassive::OnValidateOpponents() {
    if (auto* combat = CombatModule()) combat->OnValidateOpponents();
}

void CreatureControllerPassive::OnDead() {
    if (auto* combat = CombatModule()) combat->OnDead();
}

void CreatureControllerPassive::OnStartPanicking() {
    if (auto* combat = CombatModule()) combat->OnStartPanicking();
}

void CreatureControllerPassive::OnStopPanicking() {
    if (auto* combat = CombatModule()) combat->OnStopPanicking();
}

bool CreatureControllerPassive::SetStunned(bool stunned) {
    if (!m_canBeStunned || !CombatModule() || !AnimationModule()) return false;
    if (m_animator) m_animator->SetBool(AIParameter::IS_STUNNED, stunned);
    return true;
}

bool CreatureControllerPassive::OnSlowDownBegin(Character*, int percentage) {
    const float pace = SlowedPace(percentage);
    if (m_animator) m_animator->SetSpeed(pace);
    if (m_aiRig) SlowSpeeds(m_aiRig->Memory(), m_speedParameters, pace, m_originalSpeedValues);
    return true;
}

void CreatureControllerPassive::OnSlowDownEnd() {
    if (m_animator) m_animator->SetSpeed(1.0f);
    if (m_aiRig) RestoreSpeeds(m_aiRig->Memory(), m_speedParameters, m_originalSpeedValues);
}

bool CreatureControllerPassive::OnKnockDownBegin(Character* attacker, Vec3) {
    if (!CombatModule() || !AnimationModule()) return false;
    CombatModule()->OnKnockDownBegin(attacker);
    return true;
}

}
