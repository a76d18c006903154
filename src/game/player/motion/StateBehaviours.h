#pragma once

// The behaviours that animator controllers attach to their states and sub-machines.
// A message to "the model" goes to the animator's object, whose AnimationEventRelay passes it on to the character.

#include "engine/animation/StateBehaviour.h"
#include "game/Common.h"

#include <string>
#include <vector>

namespace Velmorian {

/// Acts on entering and leaving its state or, with `onStateMachine`, the sub-machine that carries it as a whole.
class ScopedBehaviour : public StateBehaviour {
public:
    static void Describe(Type<ScopedBehaviour>& type);

    void OnStateMachineEnter(Animator& animator) override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateMachineExit(Animator& animator) override;

protected:
    virtual void Enter(Animator& /*animator*/) {}
    virtual void Exit(Animator& /*animator*/) {}

private:
    bool m_onStateMachine = false;
};

/// Does Action's `Apply(Animator&)` on entering.
template <class Action>
class OnEntering : public Action {
    void Enter(Animator& animator) final { Action::Apply(animator); }
};

/// Does Action's `Apply(Animator&)` on leaving.
template <class Action>
class OnLeaving : public Action {
    void Exit(Animator& animator) final { Action::Apply(animator); }
};

// Parameters

class ParameterBehaviour : public ScopedBehaviour {
public:
    static void Describe(Type<ParameterBehaviour>& type);

protected:
    Name m_parameterName;
};

/// T is bool, int or float.
template <class T>
class SetParameter : public ParameterBehaviour {
public:
    static void Describe(Type<SetParameter>& type);

protected:
    void Apply(Animator& animator) const;

private:
    T m_value{};
};

class SetTrigger : public ParameterBehaviour {
protected:
    void Apply(Animator& animator) const;
};

class SetBooleanOnStateEnter final : public OnEntering<SetParameter<bool>> {};
class SetBooleanOnStateExit final : public OnLeaving<SetParameter<bool>> {};
class SetFloatOnStateEnter final : public OnEntering<SetParameter<float>> {};
class SetFloatOnStateExit final : public OnLeaving<SetParameter<float>> {};
class SetIntegerOnStateEnter final : public OnEntering<SetParameter<int>> {};
class SetTriggerOnStateEnter final : public OnEntering<SetTrigger> {};
class FireTriggerOnStateExit final : public OnLeaving<SetTrigger> {};

class FireTriggerOnStateEnter final : public OnEntering<SetTrigger> {
public:
    static void Describe(Type<FireTriggerOnStateEnter>& type);
};

class ResetTriggerOnStateEnter final : public ParameterBehaviour {
    void Enter(Animator& animator) override;
};

/// Holds a flag for as long as the state or machine plays.
class ToggleParameterOnState final : public ParameterBehaviour {
    void Enter(Animator& animator) override;
    void Exit(Animator& animator) override;
};

/// Sets a flag once in each visit, at a normalised time, or else in every frame.
class SetBooleanOnStateUpdate final : public SetParameter<bool> {
public:
    static void Describe(Type<SetBooleanOnStateUpdate>& type);

    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;

private:
    void Enter(Animator& /*animator*/) override { m_wasExecuted = false; }

    float m_normalizedTime = 0.0f;
    bool m_setValueEveryFrame = false;
    bool m_wasExecuted = false;
};

/// Holds the flag that allows saving, from the state's first frame until it is left.
class CheckSavingPrivilege final : public ParameterBehaviour {
public:
    CheckSavingPrivilege() { m_parameterName = "Saving_Allowed"; }

    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;

private:
    void Exit(Animator& animator) override;
};

/// On entering a sub-machine, writes the number of the branch to take: from `min` up to but not including `max`.
class ChooseRandomBranchOnStateEnter final : public StateBehaviour {
public:
    static void Describe(Type<ChooseRandomBranchOnStateEnter>& type);

    void OnStateMachineEnter(Animator& animator) override;

private:
    int DrawBranch() const;

    Name m_branchParameter;
    int m_min = 0;
    int m_max = 0;
    std::vector<float> m_weights;
    bool m_random = true;  // otherwise they take turns, starting over at 0
    bool m_useWeights = false;
};

/// Alternates a sub-machine's plain idle, number 0, with a random variation, each for its listed seconds.
class IdleMontage final : public StateBehaviour {
public:
    static void Describe(Type<IdleMontage>& type);

    void OnStateMachineEnter(Animator& animator) override { Show(animator, 0); }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateMachineExit(Animator& animator) override;

private:
    void Show(Animator& animator, int variation);

    Name m_variationParamName;
    std::vector<float> m_variations;
    float m_variationEndTime = 0.0f;
};

// Messages to the model

class SendMessageOnState final : public ScopedBehaviour {
public:
    static void Describe(Type<SendMessageOnState>& type);

private:
    void Enter(Animator& animator) override { Send(animator, m_onEnterMessage); }
    void Exit(Animator& animator) override { Send(animator, m_onExitMessage); }
    void Send(Animator& animator, Name message) const;

    Receiver m_sendOptions = Receiver::Optional;
    Name m_onEnterMessage;
    Name m_onExitMessage;
};

/// Announces an attack, so that its victim can prepare the fitting reaction.
class SynchroniseAttackOnStateEnter final : public ScopedBehaviour {
public:
    static void Describe(Type<SynchroniseAttackOnStateEnter>& type);

private:
    void Enter(Animator& animator) override;

    std::string m_attackClipID;
};

class SwordBehaviour : public ScopedBehaviour {
public:
    static void Describe(Type<SwordBehaviour>& type);

protected:
    void Send(Animator& animator, Name message) const;

private:
    int m_sword = 1;
};

class DisableSwordCollision : public SwordBehaviour {
protected:
    void Apply(Animator& animator) const { Send(animator, "OnDisableSwordCollision"); }
};

/// For a model that answers "OnDisableSwordTrail" itself; disarming a sword ends its trail anyway.
class DisableSwordTrail : public SwordBehaviour {
protected:
    void Apply(Animator& animator) const { Send(animator, "OnDisableSwordTrail"); }
};

class DisableSwordCollisionOnStateEnter final : public OnEntering<DisableSwordCollision> {};
class DisableSwordCollisionOnStateExit final : public OnLeaving<DisableSwordCollision> {};
class DisableSwordTrailOnStateEnter final : public OnEntering<DisableSwordTrail> {};
class DisableSwordTrailOnStateExit final : public OnLeaving<DisableSwordTrail> {};

// These act on the hero, whichever animator runs them.

class DestroyActiveProjectile : public ScopedBehaviour {
protected:
    static void Apply(Animator& animator);
};

class DestroyActiveProjectileOnStateEnter final : public OnEntering<DestroyActiveProjectile> {};
class DestroyActiveProjectileOnStateExit final : public OnLeaving<DestroyActiveProjectile> {};

class DestroyActiveProjectileOnStateUpdate final : public DestroyActiveProjectile {
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& /*state*/) override { Apply(animator); }
};

class InstantiateProjectileOnStateEnter final : public ScopedBehaviour {
    void Enter(Animator& animator) override;
};

/// Hides the projectile in the hero's hand for the time being.
class TogglePlayerProjectileOnState final : public ScopedBehaviour {
    void Enter(Animator& animator) override;
    void Exit(Animator& animator) override;

    bool m_wasProjectileVisible = false;
};

/// Keeps root motion from moving the hero for the time being.
class ToggleRootMotionOnState final : public ScopedBehaviour {
    void Enter(Animator& animator) override;
    void Exit(Animator& animator) override;
};

/// Makes all of the above known to content.
void RegisterStateBehaviours();

}
