#pragma once

#include "engine/ai/AIElement.h"
#include "engine/ai/Expression.h"
#include "engine/object/Type.h"

namespace Engine {

class Animator;

/// A write of one animator parameter, with a value that is worked out for the agent.
struct AnimatorSetting {
    enum class Kind { Boolean, Integer, Float, Trigger };

    static void Describe(Type<AnimatorSetting>& type);

    /// Does nothing without a parameter. A trigger is fired unless its value is false, which resets it.
    void Apply(Animator& animator, const AIRig& agent) const;

    Name parameter;
    Kind kind = Kind::Boolean;
    Expression value;
    /// Seconds; for floats.
    float dampTime = 0.0f;
};

/// The part of an agent through which its tree starts and stops named animation states.
class AIAnimator : public AIElement {
public:
    /// False when the request is refused.
    virtual bool StartState(Name state) = 0;
    virtual bool IsStatePlaying(Name state) const = 0;
    virtual bool StopState(Name state) = 0;
    /// In the late update, before the modules.
    virtual void UpdateAnimation() = 0;
    /// In the IK pass of the body's animator, once an AIIKRelay is on the body.
    virtual void UpdateIK(int layer) = 0;
};

}
