/*
 * Evaluates a setting's expression for an agent and writes the result to one animator parameter,
 * converted to the type that the setting's kind asks for.
 */
#include "engine/ai/AIAnimator.h"

#include "engine/ai/AIRig.h"
#include "engine/animation/Animator.h"

namespace Engine {

void AnimatorSetting::Describe(Type<AnimatorSetting>& type) {
    type.Field("parameter", &AnimatorSetting::parameter);
    type.Field("kind", &AnimatorSetting::kind);
    type.Field("value", &AnimatorSetting::value);
    type.Field("dampTime", &AnimatorSetting::dampTime);
}

void AnimatorSetting::Apply(Animator& animator, const AIRig& agent) const {
    if (parameter.IsEmpty()) return;
    const MemoryValue result = value.Evaluate(agent);
    switch (kind) {
    case Kind::Boolean: return animator.SetBool(parameter, result.IsTrue());
    case Kind::Integer: return animator.SetInteger(parameter, result.AsInt());
    case Kind::Float: return animator.SetFloat(parameter, result.AsFloat(), dampTime, agent.DeltaTime());
    case Kind::Trigger:
        // An unset value counts as a wish to fire, so a trigger needs no expression; only a value
        // that is set and not true resets it.
        return !value.IsSet() || result.IsTrue() ? animator.SetTrigger(parameter) : animator.ResetTrigger(parameter);
    }
}

}
