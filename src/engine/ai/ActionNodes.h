#pragma once

#include "engine/ai/AIAnimator.h"
#include "engine/ai/BehaviourTree.h"

namespace Engine {

class Animator;
class PatrolRoute;

/// Succeeds when the condition holds. Otherwise it fails or, with `wait`, keeps running.
class Check final : public BehaviourNode {
public:
    static void Describe(Type<Check>& type);

private:
    NodeResult OnExecute(AIRig& agent) override;

    Expression m_condition;
    bool m_wait = false;
};

/// Writes a value to working memory.
class Assign final : public BehaviourNode {
public:
    static void Describe(Type<Assign>& type);

private:
    NodeResult OnExecute(AIRig& agent) override;

    MemoryKey m_variable;
    Expression m_value;
};

/// Writes what a sensor perceives to working memory, even when that is nothing. Fails without the sensor.
class Detect final : public BehaviourNode {
public:
    static void Describe(Type<Detect>& type);

private:
    NodeResult OnExecute(AIRig& agent) override;

    Name m_sensor;
    MemoryKey m_variable;
};

/// Waits for ever, standing still, and lets the agent think no more than once in `interval` seconds meanwhile, so that
/// one who only waits costs little; whatever it should notice, it notices that much later.
class Doze final : public BehaviourNode {
public:
    static void Describe(Type<Doze>& type) { type.Field("interval", &Doze::m_interval); }

private:
    NodeResult OnExecute(AIRig& agent) override;
    void OnStop(AIRig& agent) override;

    float m_interval = 0.1f;
};

/// What the nodes that walk share. A speed holds for the node's steps only; unset values are the motor's.
class WalkingNode : public BehaviourNode {
public:
    static void Describe(Type<WalkingNode>& type);

protected:
    /// Fails without a motor or a place to go to.
    NodeResult StepTowards(AIRig& agent, const MemoryValue& place) const;

private:
    Expression m_speed;
    Expression m_closeEnough;
    /// What to look at on the way, instead of ahead.
    Expression m_face;
};

/// Walks to a point or an object, which is evaluated anew in each tick.
class MoveTo final : public WalkingNode {
public:
    static void Describe(Type<MoveTo>& type);

private:
    NodeResult OnExecute(AIRig& agent) override { return StepTowards(agent, m_target.Evaluate(agent)); }

    Expression m_target;
};

/// Walks to the next point of the PatrolRoute of that name and succeeds there. The first time it takes the nearest.
class Patrol final : public WalkingNode {
public:
    static void Describe(Type<Patrol>& type);

private:
    void OnStart(AIRig& agent) override;
    NodeResult OnExecute(AIRig& agent) override;

    Expression m_route;
    Ref<PatrolRoute> m_currentRoute;
    int m_point = 0;
};

/// Turns on the spot until it faces a point or an object.
class FaceTowards final : public BehaviourNode {
public:
    static void Describe(Type<FaceTowards>& type) { type.Field("target", &FaceTowards::m_target); }

private:
    NodeResult OnExecute(AIRig& agent) override;

    Expression m_target;
};

/// A node that works on the animator of the agent's body.
class AnimatorNode : public BehaviourNode {
protected:
    /// The first on or below the body, or none. It is looked up again only once it is gone.
    Animator* FindAnimator(const AIRig& agent);

private:
    Ref<Animator> m_animator;
};

/// Fails without an animator.
class SetAnimatorParameter final : public AnimatorNode {
public:
    static void Describe(Type<SetAnimatorParameter>& type) { type.Field("setting", &SetAnimatorParameter::m_setting); }

private:
    NodeResult OnExecute(AIRig& agent) override;

    AnimatorSetting m_setting;
};

/// Starts a named state of the agent's AIAnimator, runs while it plays, and stops it again. Fails when it is refused.
class Animate final : public BehaviourNode {
public:
    static void Describe(Type<Animate>& type) { type.Field("state", &Animate::m_state); }

private:
    NodeResult OnExecute(AIRig& agent) override;
    void OnStop(AIRig& agent) override;

    Name m_state;
    bool m_hasStarted = false;
};

}
