#include "engine/ai/BehaviourTree.h"

namespace Engine {

NodeResult BehaviourNode::Run(AIRig& agent) {
    if (!std::exchange(m_isRunning, true)) OnStart(agent);
    const NodeResult result = OnExecute(agent);
    if (result != NodeResult::Running) Abort(agent);
    return result;
}

void BehaviourNode::Abort(AIRig& agent) {
    if (std::exchange(m_isRunning, false)) OnStop(agent);
}

void DecisionNode::OnStop(AIRig& agent) {
    for (const auto& child : m_children) child->Abort(agent);
}

std::optional<NodeResult> DecisionNode::RunInTurn(AIRig& agent, std::optional<NodeResult> decisive) {
    for (; m_current < m_children.size(); ++m_current) {
        const NodeResult result = m_children[m_current]->Run(agent);
        if (result == NodeResult::Running || result == decisive) return result;
    }
    return std::nullopt;
}

}
