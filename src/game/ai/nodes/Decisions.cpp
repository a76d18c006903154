/*
 * Decorates child results: Invert swaps success and failure but passes Running through, and
 * RandomChanceConstraint puts one draw, made in OnStart and kept for the whole run, in front of
 * it.
 */
#include "game/ai/nodes/Decisions.h"

namespace Velmorian {

NodeResult Invert::OnExecute(AIRig& agent) {
    if (m_children.empty()) return NodeResult::Success;
    const NodeResult result = m_children.front()->Run(agent);
    return result == NodeResult::Running ? result : ResultOf(result == NodeResult::Failure);
}

void RandomChanceConstraint::Describe(Type<RandomChanceConstraint>& type) {
    type.Base<DecisionNode>();
    type.Field("Chance", &RandomChanceConstraint::Chance);
}

void RandomChanceConstraint::OnStart(AIRig& agent) {
    const int chance = Clamp(Chance.Evaluate(agent).AsInt(), 0, 100);
    // With a chance of 74, the draws 75 to 99 pass, which is 25 of 100. From 99 upwards no draw
    // passes.
    m_passedCheck = chance < Random::Range(0, 100);
}

}
