#pragma once

#include "engine/ai/BehaviourTree.h"
#include "engine/ai/Expression.h"
#include "game/Common.h"

namespace Velmorian {

/// Runs all its children in turn, whatever they answer, and then succeeds.
class Succeed final : public DecisionNode {
    NodeResult OnExecute(AIRig& agent) override { return RunInTurn(agent, std::nullopt).value_or(NodeResult::Success); }
};

/// The same, but it fails.
class Fail final : public DecisionNode {
    NodeResult OnExecute(AIRig& agent) override { return RunInTurn(agent, std::nullopt).value_or(NodeResult::Failure); }
};

/// Gives the opposite of its first child's result, and succeeds without a child.
class Invert : public DecisionNode {
protected:
    NodeResult OnExecute(AIRig& agent) override;
};

/// Fails in `Chance` + 1 of 100 runs, and is an Invert in the others. So for a child that runs one time in four and
/// keeps its result, take a chance of 74 around an Invert.
class RandomChanceConstraint final : public Invert {
public:
    static void Describe(Type<RandomChanceConstraint>& type);

    Expression Chance;

private:
    void OnStart(AIRig& agent) override;
    NodeResult OnExecute(AIRig& agent) override {
        return m_passedCheck ? Invert::OnExecute(agent) : NodeResult::Failure;
    }

    bool m_passedCheck = false;
};

}
