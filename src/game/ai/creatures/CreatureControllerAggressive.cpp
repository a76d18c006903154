#include "game/ai/creatures/CreatureControllerAggressive.h"

#include "engine/ai/AIRig.h"
#include "engine/animation/Animator.h"
#include "game/ai/creatures/CreatureAggressiveAnimationModule.h"
#include "game/ai/creatures/CreatureAggressiveCombatModule.h"
#include "game/ai/frame/SlowDown.h"
#include "game/combat/hits/AttackHitInfo.h"

namespace Velmorian {

void CreatureControllerAggressive::Describe(Type<CreatureControllerAggressive>& type) {
    using Self = CreatureControllerAggressive;
    type.Field("canBeStunned", &Self::m_canBeStunned);
    type.Field("speedParameters", &Self::m_speedParameters);
    type.Message("OnHitByAttack", &Self::OnHitByAttack);
    type.Message("OnAssistanceRequested", &Self::OnAssistanceRequested);
    type.Message("OnFlee", &Self::OnFlee);
    type.Message("OnValidateOpponents", &Self::OnValidateOpponents);
    type.Message("OnDead", &Self::OnDead);
    type.Message("OnStartPanicking", &Self::OnStartPanicking);
    type.Message("OnStopPanicking", &Self::OnStopPanicking);
}

void CreatureControllerAggressive::OnCreate() {
    m_animator = GetComponentInChildren<Animator>();
    m_aiRig = GetComponentInChildren<AIRig>();
}

CreatureAggressiveCombatModule* CreatureControllerAggressive::CombatModule() const {
    return m_aiRig ? m_aiRig->FindModule<CreatureAggressiveCombatModule>() : nullptr;
}

CreatureAggressiveAnimationModule* CreatureControllerAggressive::AnimationModule() const {
    return m_aiRig ? m_aiRig->FindModule<CreatureAggressiveAnimationModule>() : nullptr;
}

void CreatureControllerAggressive::OnHitByAttack(const AttackHitInfo& hit) {
    if (auto* combat = CombatModule()) combat->OnHit(hit.attacker);
    if (auto* animation = AnimationModule()) animation->OnHit(hit);
}

void CreatureControllerAggressive::OnAssistanceRequested(GameObject* opponent) {
    if (auto* combat = CombatModule()) combat->OnAssistanceRequested(opponent);
}

void CreatureControllerAggressive::OnFlee() {
    if (auto* combat = CombatModule()) combat->OnFlee();
}

void CreatureControllerAggressive::OnValidateOpponents() {
    if (auto* combat = CombatModule()) combat->OnValidateOpponents();
}

void CreatureControllerAggressive::OnDead() {
    if (auto* combat = CombatModule()) combat->OnDead();
    if (auto* animation = AnimationModule()) animation->OnDead();
}

void CreatureControllerAggressive::OnStartPanicking() {
    if (auto* combat = CombatModule()) combat->OnStartPanicking();
}

void CreatureControllerAggressive::OnStopPanicking() {
    if (auto* combat = CombatModule()) combat->OnStopPanicking();
}

bool CreatureControllerAggressive::SetStunned(bool stunned) {
    if (!m_canBeStunned || !CombatModule() || !AnimationModule()) return false;
    AnimationModule()->SetStunned(stunned);
    return true;
}

bool CreatureControllerAggressive::OnSlowDownBegin(Character*, int percentage) {
    const float pace = SlowedPace(percentage);
    if (m_animator) m_animator->SetSpeed(pace);
    if (m_aiRig) SlowSpeeds(m_aiRig->Memory(), m_speedParameters, pace, m_originalSpeedValues);
    return true;
}

void CreatureControllerAggressive::OnSlowDownEnd() {
    if (m_animator) m_animator->SetSpeed(1.0f);
    if (m_aiRig) RestoreSpeeds(m_aiRig->Memory(), m_speedParameters, m_originalSpeedValues);
}

bool CreatureControllerAggressive::OnKnockDownBegin(Character* attacker, Vec3) {
    if (!CombatModule() || !AnimationModule()) return false;
    CombatModule()->OnKnockDownBegin(attacker);
    return true;
}

}
