/*
 * Runs the dragon's attacks and picks its standing places as nodes of a behaviour tree. Entering
 * an attack or position node evaluates its parameters into plain members, and the ticks that
 * follow use those copies, so a value that changes midway waits for the next entry. DragonAttack
 * owns the start, wait and finish of an attack, while its subclasses decide whether it may start
 * and which animation number the animator gets. The position nodes write a point to working memory
 * and succeed at once, or fail when there is no opponent or no move is called for.
 */
#include "game/ai/dragon/DragonAttacks.h"

#include "engine/ai/AIRig.h"
#include "engine/animation/Animator.h"
#include "game/ai/creatures/CreatureHeadIK.h"
#include "game/ai/dragon/DragonCombatModule.h"
#include "game/ai/dragon/DragonGeometry.h"
#include "game/ai/dragon/DragonNames.h"
#include "game/ai/frame/AINames.h"
#include "game/ai/frame/EngagementModule.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {

void DragonAttack::Describe(Type<DragonAttack>& type) {
    type.Field("TransitionLength", &DragonAttack::TransitionLength);
}

float DragonAttack::CalculateDistanceToTarget(Vec3 self, Vec3 target) {
    return EngagementModule::CalculateDistanceToTarget(self, target);
}

// The tolerances are cosines, not degrees: the bite's 0.6 to 1.0 is about 53 degrees to either
// side of straight ahead, and the tail sweep's -0.7 to 0.7 runs from about 46 to 134. The spans
// overlap, so a dot of 0.65 passes both.
bool DragonAttack::IsFacingTarget(const GameObject& self, const GameObject& target, float minTolerance,
                                  float maxTolerance) {
    const float dot = FacingDot(self, target.Position());
    return dot >= minTolerance && dot <= maxTolerance;
}

GameObject* DragonAttack::OpponentOf(const AIRig& agent) {
    return agent.Memory().GetObject(AIKey::OPPONENT);
}

void DragonAttack::OnStart(AIRig& agent) {
    FindAnimator(agent);
    // Without this reset a second run of the same node would skip the trigger and go straight to
    // waiting.
    m_hasStarted = false;
    m_transitionLength = TransitionLength.Evaluate(agent).AsFloat();
    ReadParameters(agent);
}

NodeResult DragonAttack::OnExecute(AIRig& agent) {
    Animator* animator = FindAnimator(agent);
    if (!animator) return NodeResult::Failure;
    if (!m_hasStarted) {
        if (!CanInitiateAttack(agent)) return NodeResult::Failure;
        // The number goes in before the trigger, so it is in place when the animator acts on the
        // trigger.
        animator->SetInteger(DragonParameter::ATTACK_ID, GetAnimationID(agent));
        animator->SetTrigger(AIParameter::ATTACK);
        m_hasStarted = true;
        m_startTime = TimeManager::Time();
        OnAttackBegin(agent);
        return NodeResult::Running;
    }
    // IsAttacking may rise some time after the trigger, and the transition length covers that gap.
    // Started at 10.0 with a length of 0.5, the node runs until 10.5 even if the flag is still
    // false, and after that for as long as it is true.
    if (TimeManager::Time() < m_startTime + m_transitionLength || animator->GetBool(AIParameter::IS_ATTACKING)) {
        OnAttackUpdate(agent);
        return NodeResult::Running;
    }
    OnAttackEnd(agent);
    return NodeResult::Success;
}

void DragonRangedAttack::Describe(Type<DragonRangedAttack>& type) {
    type.Base<DragonAttack>();
    type.Field("MinHitRange", &DragonRangedAttack::MinHitRange);
    type.Field("MaxHitRange", &DragonRangedAttack::MaxHitRange);
}

// Subclasses that add parameters call this first; without it the band would keep its old values, 0
// to 0 on a first run.
void DragonRangedAttack::ReadParameters(const AIRig& agent) {
    m_minHitRange = MinHitRange.Evaluate(agent).AsFloat();
    m_maxHitRange = MaxHitRange.Evaluate(agent).AsFloat();
}

// Asked until the attack starts and not afterwards, so an opponent that walks out of the band does
// not break the attack off.
bool DragonRangedAttack::CanInitiateAttack(const AIRig& agent) const {
    const GameObject* opponent = OpponentOf(agent);
    if (!opponent) return false;
    const GameObject& body = agent.Body();
    const float distance = CalculateDistanceToTarget(body.Position(), opponent->Position());
    return distance >= m_minHitRange && distance <= m_maxHitRange &&
           IsFacingTarget(body, *opponent, m_minFacing, m_maxFacing);
}

void DragonBiteAttack::Describe(Type<DragonBiteAttack>& type) {
    type.Base<DragonRangedAttack>();
    type.Field("AnimationID", &DragonBiteAttack::AnimationID);
}

void DragonBiteAttack::ReadParameters(const AIRig& agent) {
    DragonRangedAttack::ReadParameters(agent);
    m_animationID = AnimationID.Evaluate(agent).AsInt();
}

void DragonRearTailAttack::Describe(Type<DragonRearTailAttack>& type) {
    type.Base<DragonRangedAttack>();
    type.Field("AnimationID", &DragonRearTailAttack::AnimationID);
}

void DragonRearTailAttack::ReadParameters(const AIRig& agent) {
    DragonRangedAttack::ReadParameters(agent);
    m_animationID = AnimationID.Evaluate(agent).AsInt();
}

void DragonTailAttack::Describe(Type<DragonTailAttack>& type) {
    type.Base<DragonRangedAttack>();
    type.Field("RightSideAnimationID", &DragonTailAttack::RightSideAnimationID);
    type.Field("LeftSideAnimationID", &DragonTailAttack::LeftSideAnimationID);
}

void DragonTailAttack::ReadParameters(const AIRig& agent) {
    DragonRangedAttack::ReadParameters(agent);
    m_rightSideAnimationID = RightSideAnimationID.Evaluate(agent).AsInt();
    m_leftSideAnimationID = LeftSideAnimationID.Evaluate(agent).AsInt();
}

// Called once, at the start, so the side is fixed for the whole sweep. CanInitiateAttack has
// already required an opponent by then; the right side is the fallback for none.
int DragonTailAttack::GetAnimationID(const AIRig& agent) const {
    const GameObject* opponent = OpponentOf(agent);
    return !opponent || IsOnRight(agent.Body(), opponent->Position()) ? m_rightSideAnimationID : m_leftSideAnimationID;
}

void DragonSpecialAttack::Describe(Type<DragonSpecialAttack>& type) {
    type.Base<DragonAttack>();
    type.Field("AnimationID", &DragonSpecialAttack::AnimationID);
}

void DragonSpecialAttack::ReadParameters(const AIRig& agent) {
    m_animationID = AnimationID.Evaluate(agent).AsInt();
}

void DragonSpecialAttack::OnAttackBegin(AIRig& agent) {
    if (!m_turnsHeadAway) return;
    if (auto* head = agent.Body().GetComponent<CreatureHeadIK>()) {
        // The earlier state is kept for OnAttackEnd, so a head that was already inactive stays
        // inactive afterwards.
        m_wasHeadIKActive = head->IsActive();
        head->SetIsActive(false);
    }
}

void DragonSpecialAttack::OnAttackEnd(AIRig& agent) {
    if (!m_turnsHeadAway) return;
    if (auto* head = agent.Body().GetComponent<CreatureHeadIK>()) head->SetIsActive(m_wasHeadIKActive);
}

NodeResult DragonChangeTarget::OnExecute(AIRig& agent) {
    const auto* combat = agent.FindModule<DragonCombatModule>();
    if (!combat) return NodeResult::Failure;
    // The node succeeds even when the module keeps the target because there is no more than one
    // enemy.
    combat->AssignRandomTarget();
    return NodeResult::Success;
}

void DragonChoosePositionForBiteAttack::Describe(Type<DragonChoosePositionForBiteAttack>& type) {
    using Self = DragonChoosePositionForBiteAttack;
    type.Field("Destination", &Self::Destination);
    type.Field("MinHitRange", &Self::MinHitRange);
    type.Field("MaxHitRange", &Self::MaxHitRange);
    type.Field("WanderAnchor", &Self::WanderAnchor);
    type.Field("WanderRange", &Self::WanderRange);
    type.Field("CanMoveBackwards", &Self::CanMoveBackwards);
}

void DragonChoosePositionForBiteAttack::OnStart(AIRig& agent) {
    const GameObject* anchor = WanderAnchor.Evaluate(agent).AsObject();
    // The anchor's position is taken once, on entry; without an anchor object the chosen point is
    // not bounded.
    m_wanderAnchor = anchor ? std::optional(anchor->Position()) : std::nullopt;
    m_wanderRange = WanderRange.Evaluate(agent).AsFloat();
    m_minHitRange = MinHitRange.Evaluate(agent).AsFloat();
    m_maxHitRange = MaxHitRange.Evaluate(agent).AsFloat();
    m_canMoveBackwards = CanMoveBackwards.Evaluate(agent).AsBool();
}

NodeResult DragonChoosePositionForBiteAttack::OnExecute(AIRig& agent) {
    const GameObject* opponent = agent.Memory().GetObject(AIKey::OPPONENT);
    if (!opponent) return NodeResult::Failure;
    const GameObject& body = agent.Body();
    const float distance = DragonAttack::CalculateDistanceToTarget(body.Position(), opponent->Position());
    // With a band of 4 to 6, a distance of 5 fails because the dragon is well placed, 7 goes on to
    // a point 5 from the opponent, and 3 does so only when the dragon may back away.
    if (distance <= m_maxHitRange && (!m_canMoveBackwards || distance >= m_minHitRange)) return NodeResult::Failure;

    // A dragon standing right on its opponent backs straight away from where it faces.
    const Vec3 away = body.Position() - opponent->Position();
    const Vec3 direction = LengthSquared(away) > 0.0f ? away / Length(away) : -body.Forward();
    Vec3 position = opponent->Position() + direction * ((m_minHitRange + m_maxHitRange) / 2.0f);
    if (m_wanderAnchor) {
        const Vec3 fromAnchor = position - *m_wanderAnchor;
        const float reach = Length(fromAnchor);
        // Pulls a point that is out of range back along its line to the anchor: a reach of 20 with
        // a range of 10 halves the offset. Testing for a positive reach avoids a division by zero
        // should the range be negative.
        if (reach > m_wanderRange && reach > 0.0f) position = *m_wanderAnchor + fromAnchor * (m_wanderRange / reach);
    }
    agent.Memory().Set(Destination.VariableKey(), position);
    return NodeResult::Success;
}

void DragonChoosePositionForTailAttack::Describe(Type<DragonChoosePositionForTailAttack>& type) {
    type.Field("Destination", &DragonChoosePositionForTailAttack::Destination);
    type.Field("MinHitRange", &DragonChoosePositionForTailAttack::MinHitRange);
}

void DragonChoosePositionForTailAttack::OnStart(AIRig& agent) {
    m_minHitRange = MinHitRange.Evaluate(agent).AsFloat();
}

NodeResult DragonChoosePositionForTailAttack::OnExecute(AIRig& agent) {
    const GameObject* opponent = agent.Memory().GetObject(AIKey::OPPONENT);
    if (!opponent) return NodeResult::Failure;
    if (DragonAttack::CalculateDistanceToTarget(agent.Body().Position(), opponent->Position()) >= m_minHitRange)
        return NodeResult::Failure;
    // Picks a side at random, measured along the opponent's own right. With a minimum range of 4
    // the point lies 4 to its right or 4 to its left.
    const float side = Random::Value() <= 0.5f ? 1.0f : -1.0f;
    agent.Memory().Set(Destination.VariableKey(), opponent->Position() + opponent->Right() * (m_minHitRange * side));
    return NodeResult::Success;
}

}
