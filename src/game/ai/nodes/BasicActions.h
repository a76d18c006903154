#pragma once

#include "engine/ai/BehaviourTree.h"
#include "engine/ai/Expression.h"
#include "game/Common.h"

namespace Velmorian {

class Idle final : public BehaviourNode {
    NodeResult OnExecute(AIRig&) override { return NodeResult::Success; }
};

class Break final : public BehaviourNode {
    NodeResult OnExecute(AIRig&) override { return NodeResult::Failure; }
};

/// Succeeds within the range. Beyond it, it waits or, with `ReturnImmediately`, fails. It needs all three parameters.
class HitRangeCheck final : public BehaviourNode {
public:
    static void Describe(Type<HitRangeCheck>& type);

    Expression DistanceToTarget;
    Expression HitRange;
    Expression ReturnImmediately;

private:
    NodeResult OnExecute(AIRig& agent) override;
};

/// Runs for a random number of seconds of game time.
class RandomTimer final : public BehaviourNode {
    /// Ahead of the settings, in the cache line that every tick reads.
    float m_endTime = 0.0f;

public:
    static void Describe(Type<RandomTimer>& type);

    Expression MinTime;
    Expression MaxTime;

private:
    void OnStart(AIRig& agent) override;
    NodeResult OnExecute(AIRig& agent) override;
};

/// Sends a message to the target, or else to the agent's body, and succeeds.
class SendMessage final : public BehaviourNode {
public:
    static void Describe(Type<SendMessage>& type);

    Expression Target;
    Expression Message;
    Expression Parameter;
    Expression RequireReceiver;

private:
    NodeResult OnExecute(AIRig& agent) override;
};

/// Tells the townsfolk within `Radius` that the `Attacker` struck this one; those who see it take it for a pursuer.
/// Succeeds, also without an attacker.
class AlarmOnlookers final : public BehaviourNode {
public:
    static void Describe(Type<AlarmOnlookers>& type);

    Expression Attacker;
    Expression Radius;

private:
    NodeResult OnExecute(AIRig& agent) override;
};

}
