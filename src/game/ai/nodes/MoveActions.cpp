/*
 * Plays fighting moves by setting animator parameters and reading a flag back. A TriggeredMove
 * fires its trigger in OnStart, lets the transition time pass, then reports Running until the flag
 * drops; subclasses supply the trigger and flag names. FacingMove hooks into the running phase to
 * turn the body, and Dodge sets its angle before the common start.
 */
#include "game/ai/nodes/MoveActions.h"

#include "engine/ai/AIRig.h"
#include "engine/animation/Animator.h"
#include "game/ai/frame/AINames.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {

NodeResult BlockAttack::OnExecute(AIRig& agent) {
    Animator* animator = FindAnimator(agent);
    if (!animator) return NodeResult::Failure;
    // The id goes in ahead of the trigger, so that it is already in place when the animator
    // reacts.
    animator->SetInteger(AIParameter::BLOCK_ID, BlockID.Evaluate(agent).AsInt());
    animator->SetTrigger(AIParameter::BLOCK);
    return NodeResult::Success;
}

void TriggeredMove::OnStart(AIRig& agent) {
    if (Animator* animator = FindAnimator(agent)) animator->SetTrigger(m_trigger);
    // Set even without an animator; OnExecute then fails before it looks at the time.
    m_transitionEnd = TimeManager::Time() + TransitionLength.Evaluate(agent).AsFloat();
}

NodeResult TriggeredMove::OnExecute(AIRig& agent) {
    const Animator* animator = FindAnimator(agent);
    if (!animator) return NodeResult::Failure;
    // Until the animator has entered the move its flag is still false, which the next line would
    // take for a finished move.
    if (TimeManager::Time() < m_transitionEnd) return NodeResult::Running;
    if (!animator->GetBool(m_flag)) return NodeResult::Success;
    WhilePlaying(agent);
    return NodeResult::Running;
}

void FacingMove::Describe(Type<FacingMove>& type) {
    type.Base<TriggeredMove>();
    type.Field("FaceTarget", &FacingMove::FaceTarget);
}

// Called on each tick in which the flag is up, so the body isn't turned during the transition
// time. An invalid target or a missing motor only skips the turn; the move goes on.
void FacingMove::WhilePlaying(AIRig& agent) {
    const MoveTarget target(FaceTarget.Evaluate(agent));
    if (target.IsValid() && agent.Motor()) agent.Motor()->FaceAt(target);
}

SwordAttack::SwordAttack() : FacingMove(AIParameter::ATTACK, AIParameter::IS_ATTACKING) {}

RangedAttack::RangedAttack() : FacingMove(AIParameter::ATTACK, AIParameter::IS_ATTACKING) {}

TauntOpponent::TauntOpponent() : FacingMove(AIParameter::TAUNT, AIParameter::IS_TAUNTING) {}

CreatureAttack::CreatureAttack() : TriggeredMove(AIParameter::ATTACK, AIParameter::IS_ATTACKING) {}

void Dodge::Describe(Type<Dodge>& type) {
    type.Base<TriggeredMove>();
    type.Field("Direction", &Dodge::Direction);
    type.Field("RelativeToOpponent", &Dodge::RelativeToOpponent);
    type.Field("Opponent", &Dodge::Opponent);
}

Dodge::Dodge() : TriggeredMove(AIParameter::DODGE, AIParameter::IS_DODGING) {}

float Dodge::AngleRelativeTo(const GameObject& body, Vec3 opponent) {
    // Both vectors are taken as unit length, so their dot product is the cosine of the angle
    // between them. The limits of 0.5 and -0.5 lie at 60 and 120 degrees: an opponent 45 degrees
    // off the front gives 0.71 and a backward dodge, one at 90 degrees to the right gives 0 and
    // +90.
    const Vec3 toOpponent = Normalized(Flat(opponent - body.Position()));
    const float ahead = Dot(toOpponent, body.Forward());
    if (ahead >= 0.5f) return BACKWARD;
    return ahead >= -0.5f ? SIDE * Sign(Dot(toOpponent, body.Right())) : FORWARD;
}

void Dodge::OnStart(AIRig& agent) {
    // With no opponent to be found, the dodge falls back on Direction, just as when
    // RelativeToOpponent is off.
    const GameObject* opponent = RelativeToOpponent.IsTrue(agent) ? Opponent.Evaluate(agent).AsObject() : nullptr;
    const float angle =
        opponent ? AngleRelativeTo(agent.Body(), opponent->Position()) : Direction.Evaluate(agent).AsFloat();
    // Has to come before the base call, which fires the trigger: the angle must be there when the
    // dodge begins.
    if (Animator* animator = FindAnimator(agent)) animator->SetFloat(AIParameter::DODGE_ANGLE, angle);
    TriggeredMove::OnStart(agent);
}

}
