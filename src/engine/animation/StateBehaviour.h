#pragma once

#include "engine/base/Name.h"
#include "engine/object/Object.h"

namespace Engine {

class Animator;

struct AnimatorStateInfo {
    Name fullPath;  ///< "Base.Attack.First"; empty when there is no such state.
    Name tag;
    /// 0 at the start and 1 at the end of the clip; it runs on past 1, also when the clip does not loop.
    float normalizedTime = 0.0f;
    int layer = 0;
};

/// Code attached to a state or sub-machine of a controller. Every animator has its own copy.
///
/// One on a sub-machine gets the machine's enter and exit, and the enter, update and exit of each state inside it.
/// A state is left at the start of a transition, before the next is entered. Deactivating an animator leaves nothing.
class StateBehaviour : public Object {
public:
    static void Describe(Type<StateBehaviour>&) {}

    /// Before the machine's first state is chosen, so it can write the parameters that choose it.
    virtual void OnStateMachineEnter(Animator& /*animator*/) {}
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    /// Once a frame, after the state's events, starting with the frame that entered it. Left alone, it spares the
    /// animator from calling this behaviour again.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) { m_ignoresUpdates = true; }
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateMachineExit(Animator& /*animator*/) {}

private:
    friend class LayerPlayer;

    bool m_ignoresUpdates = false;
};

}
