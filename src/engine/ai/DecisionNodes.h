#pragma once

#include "engine/ai/BehaviourTree.h"
#include "engine/ai/Expression.h"

namespace Engine {

/// Runs its children in turn until one fails.
class Sequence final : public DecisionNode {
    NodeResult OnExecute(AIRig& agent) override { return RunAsSequence(agent); }
};

/// Runs its children in turn until one succeeds.
class Selector final : public DecisionNode {
    NodeResult OnExecute(AIRig& agent) override {
        return RunInTurn(agent, NodeResult::Success).value_or(NodeResult::Failure);
    }
};

/// A selector that starts from the top in every tick, so that an earlier Guard interrupts a later child.
class Priority final : public DecisionNode {
    NodeResult OnExecute(AIRig& agent) override;
};

/// Runs all its children in each tick, and ends with the result of the first that finishes.
class Parallel final : public DecisionNode {
    NodeResult OnExecute(AIRig& agent) override;
};

/// Runs its children as a sequence again and again, at most once in a tick. It never ends unless `untilFailure` is set.
class Repeater final : public DecisionNode {
public:
    static void Describe(Type<Repeater>& type);

private:
    NodeResult OnExecute(AIRig& agent) override;

    bool m_untilFailure = false;
};

/// A sequence that fails, aborting its child, in any tick in which the condition is false.
/// With `latch` the condition is only needed to start.
class Guard final : public DecisionNode {
public:
    static void Describe(Type<Guard>& type);

    /// Only a running guard can have entered. The running flag lies in the node's first cache line, with the condition;
    /// the latch does not.
    bool IsEligible(const AIRig& agent) const override {
        return (IsRunning() && m_latch && m_hasEntered) || m_condition.IsTrue(agent);
    }

private:
    NodeResult OnExecute(AIRig& agent) override;
    void OnStop(AIRig& agent) override;

    Expression m_condition;
    bool m_latch = false;
    bool m_hasEntered = false;
};

/// A sequence that runs its `cleanup` node once when it ends, however it ends: also on an abort, and when the agent is
/// destroyed. For giving back what the sequence has booked.
class Finally final : public DecisionNode {
public:
    static void Describe(Type<Finally>& type);

private:
    NodeResult OnExecute(AIRig& agent) override { return RunAsSequence(agent); }
    void OnStop(AIRig& agent) override;

    std::unique_ptr<BehaviourNode> m_cleanup;
};

/// Runs one child, drawn by the weights; a child without a weight has 1.
class WeightedPick final : public DecisionNode {
public:
    static void Describe(Type<WeightedPick>& type);

private:
    void OnStart(AIRig& agent) override;
    NodeResult OnExecute(AIRig& agent) override;
    float WeightOf(std::size_t child) const { return child < m_weights.size() ? m_weights[child] : 1.0f; }

    std::vector<float> m_weights;
};

}
