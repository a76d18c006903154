/*
 * The leaves of a behaviour tree, where decisions turn into reads and writes of an agent's memory,
 * motor and animator. A node evaluates its expressions when it runs, so a target that moves is
 * followed from tick to tick. Walking nodes share StepTowards, which takes one step for each call
 * and answers Running until the motor has arrived. Nodes that change something lasting on the
 * agent, such as Doze and Animate, undo it in OnStop, which follows both a finish and an abort.
 */
#include "engine/ai/ActionNodes.h"

#include "engine/ai/AIRig.h"
#include "engine/ai/Navigation.h"
#include "engine/ai/PatrolRoute.h"
#include "engine/ai/Sensor.h"
#include "engine/animation/Animator.h"

namespace Engine {

void Check::Describe(Type<Check>& type) {
    type.Field("condition", &Check::m_condition);
    type.Field("wait", &Check::m_wait);
}

NodeResult Check::OnExecute(AIRig& agent) {
    const bool holds = m_condition.IsTrue(agent);
    return m_wait ? RunningUntil(holds) : ResultOf(holds);
}

void Assign::Describe(Type<Assign>& type) {
    type.Field("variable", &Assign::m_variable);
    type.Field("value", &Assign::m_value);
}

NodeResult Assign::OnExecute(AIRig& agent) {
    agent.Memory().Set(m_variable, m_value.Evaluate(agent));
    return NodeResult::Success;
}

void Detect::Describe(Type<Detect>& type) {
    type.Field("sensor", &Detect::m_sensor);
    type.Field("variable", &Detect::m_variable);
}

NodeResult Detect::OnExecute(AIRig& agent) {
    AspectList& detected = agent.Memory().EditAspects(m_variable);
    // Cleared before the sensor is looked up, so a missing sensor leaves an empty list and not the
    // previous result.
    detected.clear();
    const Sensor* sensor = agent.FindSensor(m_sensor);
    if (sensor) sensor->Sense(detected);
    return ResultOf(sensor != nullptr);
}

void WalkingNode::Describe(Type<WalkingNode>& type) {
    type.Field("speed", &WalkingNode::m_speed);
    type.Field("closeEnough", &WalkingNode::m_closeEnough);
    type.Field("face", &WalkingNode::m_face);
}

NodeResult WalkingNode::StepTowards(AIRig& agent, const MemoryValue& place) const {
    AIMotor* motor = agent.Motor();
    if (!motor) return NodeResult::Failure;
    const MoveTarget target(place, m_closeEnough.IsSet() ? m_closeEnough.Evaluate(agent).AsFloat()
                                                         : motor->CloseEnoughDistance());
    if (!target.IsValid()) return NodeResult::Failure;

    // The motor belongs to the whole agent, so the node's speed is set around this one step and
    // the usual speed put back afterwards.
    const float usualSpeed = motor->Speed();
    if (m_speed.IsSet()) motor->SetSpeed(m_speed.Evaluate(agent).AsFloat());
    const bool hasArrived = motor->MoveTo(target);
    motor->SetSpeed(usualSpeed);
    // Comes after MoveTo, as the motor strafes only when it is told to face something after a move
    // in the same tick.
    if (m_face.IsSet()) motor->FaceAt(MoveTarget(m_face.Evaluate(agent)));
    return RunningUntil(hasArrived);
}

void MoveTo::Describe(Type<MoveTo>& type) {
    type.Base<WalkingNode>();
    type.Field("target", &MoveTo::m_target);
}

void Patrol::Describe(Type<Patrol>& type) {
    type.Base<WalkingNode>();
    type.Field("route", &Patrol::m_route);
}

void Patrol::OnStart(AIRig& agent) {
    PatrolRoute* route = Navigation::FindPatrolRoute(m_route.Evaluate(agent).AsText());
    // The same route keeps m_point, so a patrol that was interrupted goes on to the point it was
    // heading for. Another route starts at its nearest point.
    if (route && route != m_currentRoute) m_point = route->NearestPoint(agent.Body().Position());
    m_currentRoute = route;
}

NodeResult Patrol::OnExecute(AIRig& agent) {
    if (!m_currentRoute || m_currentRoute->PointCount() == 0) return NodeResult::Failure;
    const NodeResult result = StepTowards(agent, m_currentRoute->Point(m_point));
    // Wraps round at the end: with 4 points, 3 is followed by (3 + 1) % 4 = 0. The node succeeds
    // at each point, and its next run heads for the following one.
    if (result == NodeResult::Success) m_point = (m_point + 1) % m_currentRoute->PointCount();
    return result;
}

NodeResult Doze::OnExecute(AIRig& agent) {
    agent.SetThinkInterval(m_interval);
    return NodeResult::Running;
}

void Doze::OnStop(AIRig& agent) {
    // Back to thinking in every update; without this the agent would stay slow after it has left
    // the node.
    agent.SetThinkInterval(0.0f);
}

NodeResult FaceTowards::OnExecute(AIRig& agent) {
    const MoveTarget target(m_target.Evaluate(agent));
    if (!agent.Motor() || !target.IsValid()) return NodeResult::Failure;
    return RunningUntil(agent.Motor()->FaceAt(target));
}

Animator* AnimatorNode::FindAnimator(const AIRig& agent) {
    if (!m_animator) m_animator = agent.Body().GetComponentInChildren<Animator>();
    return m_animator;
}

NodeResult SetAnimatorParameter::OnExecute(AIRig& agent) {
    Animator* animator = FindAnimator(agent);
    if (animator) m_setting.Apply(*animator, agent);
    return ResultOf(animator != nullptr);
}

NodeResult Animate::OnExecute(AIRig& agent) {
    AIAnimator* animator = agent.GetAnimator();
    // The animator needs no check here, because m_hasStarted becomes true only when there was one.
    if (m_hasStarted) return RunningUntil(!animator->IsStatePlaying(m_state));
    m_hasStarted = animator && animator->StartState(m_state);
    return m_hasStarted ? NodeResult::Running : NodeResult::Failure;
}

void Animate::OnStop(AIRig& agent) {
    // A refused start leaves the flag false, so nothing is stopped that this node did not start.
    // Clearing it lets the next run start the state anew.
    if (std::exchange(m_hasStarted, false)) agent.GetAnimator()->StopState(m_state);
}

}
