/*
 * Decides which child of a behaviour tree node runs in a tick and what its result means for the
 * parent. Nodes share the base's child list and its current index, which tells them where to go on
 * in the next tick. What a node sets up for one run, such as a guard's latch or a drawn child, is
 * renewed in OnStart or cleared in OnStop.
 */
#include "engine/ai/DecisionNodes.h"

#include "engine/math/Random.h"

namespace Engine {

NodeResult Priority::OnExecute(AIRig& agent) {
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        if (!m_children[i]->IsEligible(agent)) continue;
        // If child 2 ran last and child 0 is now eligible, the index moves to 0 and child 2 is
        // aborted before child 0 runs. That holds even if child 0 then fails at once.
        if (i != m_current) m_children[std::exchange(m_current, static_cast<std::uint16_t>(i))]->Abort(agent);
        const NodeResult result = m_children[i]->Run(agent);
        if (result != NodeResult::Failure) return result;
    }
    return NodeResult::Failure;
}

NodeResult Parallel::OnExecute(AIRig& agent) {
    // Order settles ties: children after the first one that finishes are not run in that tick.
    for (const auto& child : m_children)
        if (const NodeResult result = child->Run(agent); result != NodeResult::Running) return result;
    return RunningUntil(m_children.empty());
}

void Repeater::Describe(Type<Repeater>& type) {
    type.Base<DecisionNode>();
    type.Field("untilFailure", &Repeater::m_untilFailure);
}

NodeResult Repeater::OnExecute(AIRig& agent) {
    const NodeResult result = RunAsSequence(agent);
    // Rewinding makes the next tick begin a new pass at the first child.
    if (result != NodeResult::Running) m_current = 0;
    return m_untilFailure && result == NodeResult::Failure ? result : NodeResult::Running;
}

void Guard::Describe(Type<Guard>& type) {
    type.Base<DecisionNode>();
    type.Field("condition", &Guard::m_condition);
    type.Field("latch", &Guard::m_latch);
}

NodeResult Guard::OnExecute(AIRig& agent) {
    if (!IsEligible(agent)) return NodeResult::Failure;
    // This is set only once the condition has held, since with the latch it lets later ticks skip
    // the test.
    m_hasEntered = true;
    return RunAsSequence(agent);
}

void Guard::OnStop(AIRig& agent) {
    m_hasEntered = false;
    DecisionNode::OnStop(agent);
}

void Finally::Describe(Type<Finally>& type) {
    type.Base<DecisionNode>();
    type.Field("cleanup", &Finally::m_cleanup);
}

void Finally::OnStop(AIRig& agent) {
    DecisionNode::OnStop(agent);
    if (!m_cleanup) return;
    m_cleanup->Run(agent);
    // The cleanup gets a single Run; if it is still running after that, it is cut off here.
    m_cleanup->Abort(agent);
}

void WeightedPick::Describe(Type<WeightedPick>& type) {
    type.Base<DecisionNode>();
    type.Field("weights", &WeightedPick::m_weights);
}

void WeightedPick::OnStart(AIRig&) {
    float total = 0.0f;
    for (std::size_t i = 0; i < m_children.size(); ++i) total += WeightOf(i);

    float draw = Random::Value() * total;
    // With weights 1 and 3, a draw of 2 passes the first child, leaves 1 and picks the second. The
    // loop stops at the last child, so rounding cannot carry it past the end.
    for (m_current = 0; m_current + 1u < m_children.size() && draw >= WeightOf(m_current); ++m_current)
        draw -= WeightOf(m_current);
}

NodeResult WeightedPick::OnExecute(AIRig& agent) {
    return m_children.empty() ? NodeResult::Failure : m_children[m_current]->Run(agent);
}

}
