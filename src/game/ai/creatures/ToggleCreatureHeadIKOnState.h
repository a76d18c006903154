/*
 * Switches a creature's head look on when an animator state or sub-machine is entered and off when
 * it is left. Both pairs of callbacks run through Toggle, and `onStateMachine` picks the one pair
 * that takes effect.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "game/ai/creatures/CreatureHeadIK.h"

namespace Velmorian {

/// Lets a creature look at its target for as long as the state plays or, with `onStateMachine`, the sub-machine.
class ToggleCreatureHeadIKOnState final : public StateBehaviour {
public:
    static void Describe(Type<ToggleCreatureHeadIKOnState>& type) {
        type.Field("onStateMachine", &ToggleCreatureHeadIKOnState::m_onStateMachine);
    }

    void OnStateMachineEnter(Animator& animator) override { Toggle(animator, m_onStateMachine, true); }
    void OnStateMachineExit(Animator& animator) override { Toggle(animator, m_onStateMachine, false); }
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        Toggle(animator, !m_onStateMachine, true);
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override {
        Toggle(animator, !m_onStateMachine, false);
    }

private:
    void Toggle(const Animator& animator, bool applies, bool active) {
        if (!applies) return;
        // The component is searched for on entering and then kept. An exit without an earlier find
        // has nothing to switch off and does nothing.
        if (active && !m_headIK) m_headIK = animator.GetComponentInParent<CreatureHeadIK>();
        if (m_headIK) m_headIK->SetIsActive(active);
    }

    bool m_onStateMachine = false;
    Ref<CreatureHeadIK> m_headIK;
};

}
