/*
 * Leaf nodes of the behaviour tree that test a distance, wait, send a message or alarm bystanders.
 * Describe binds each setting to a field name, and the settings are Expressions evaluated against
 * the agent while the node runs. Only RandomTimer carries state between calls: OnStart has to fix
 * its end time before OnExecute compares the clock with it.
 */
#include "game/ai/nodes/BasicActions.h"

#include "engine/ai/AIRig.h"
#include "engine/object/Scenes.h"
#include "game/ai/humanoids/AIControllerPassive.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {

namespace {

// Unpacks whichever alternative the memory variant holds into a message argument; a none value
// becomes an empty Value.
Value AsArgument(const MemoryValue& value) {
    if (value.IsNone()) return {};
    return std::visit([](const auto& held) { return Value(held); }, static_cast<const MemoryValue::variant&>(value));
}

}

void HitRangeCheck::Describe(Type<HitRangeCheck>& type) {
    type.Field("DistanceToTarget", &HitRangeCheck::DistanceToTarget);
    type.Field("HitRange", &HitRangeCheck::HitRange);
    type.Field("ReturnImmediately", &HitRangeCheck::ReturnImmediately);
}

NodeResult HitRangeCheck::OnExecute(AIRig& agent) {
    // An unset parameter ends the node with failure before anything is evaluated, so it can't wait
    // forever on a missing range.
    if (!DistanceToTarget.IsSet() || !HitRange.IsSet() || !ReturnImmediately.IsSet()) return NodeResult::Failure;
    const float distance = DistanceToTarget.Evaluate(agent).AsFloat();
    // The limit itself counts as in range: a distance of 2.0 passes a range of 2.0.
    const bool isInRange = distance <= HitRange.Evaluate(agent).AsFloat();
    return ReturnImmediately.IsTrue(agent) ? ResultOf(isInRange) : RunningUntil(isInRange);
}

void RandomTimer::Describe(Type<RandomTimer>& type) {
    type.Field("MinTime", &RandomTimer::MinTime);
    type.Field("MaxTime", &RandomTimer::MaxTime);
}

void RandomTimer::OnStart(AIRig& agent) {
    const float minTime = MinTime.Evaluate(agent).AsFloat();
    // Drawn once per start. Drawing in OnExecute would move the end on every tick.
    m_endTime = TimeManager::Time() + Random::Range(minTime, MaxTime.Evaluate(agent).AsFloat());
}

NodeResult RandomTimer::OnExecute(AIRig&) {
    return RunningUntil(TimeManager::Time() >= m_endTime);
}

void SendMessage::Describe(Type<SendMessage>& type) {
    type.Field("Target", &SendMessage::Target);
    type.Field("Message", &SendMessage::Message);
    type.Field("Parameter", &SendMessage::Parameter);
    type.Field("RequireReceiver", &SendMessage::RequireReceiver);
}

NodeResult SendMessage::OnExecute(AIRig& agent) {
    // A null target is allowed here: the message then goes to the agent's own body.
    GameObject* target = Target.Evaluate(agent).AsObject();
    const Name message = Message.Evaluate(agent).AsText();
    const Value argument = AsArgument(Parameter.Evaluate(agent));
    const Receiver receiver = RequireReceiver.IsTrue(agent) ? Receiver::Required : Receiver::Optional;
    (target ? *target : agent.Body()).SendMessage(message, argument, receiver);
    return NodeResult::Success;
}

void AlarmOnlookers::Describe(Type<AlarmOnlookers>& type) {
    type.Field("Attacker", &AlarmOnlookers::Attacker);
    type.Field("Radius", &AlarmOnlookers::Radius);
}

NodeResult AlarmOnlookers::OnExecute(AIRig& agent) {
    GameObject* attacker = Attacker.Evaluate(agent).AsObject();
    if (!attacker) return NodeResult::Success;
    const float radius = Radius.Evaluate(agent).AsFloat();
    const Vec3 here = agent.Body().Position();
    // A rare event: the search over the scene is paid only when somebody is struck.
    for (AIControllerPassive* onlooker : Scenes::FindAll<AIControllerPassive>()) {
        // The one that was struck may carry this controller too, and must not be its own witness.
        if (&onlooker->Owner() == &agent.Body()) continue;
        // Compares squares and so needs no root. With a radius of 10, an onlooker 6 and 8 away
        // along the two ground axes gives 36 + 64 = 100, and still counts.
        if (LengthSquared(Flat(onlooker->Owner().Position() - here)) <= radius * radius)
            onlooker->OnWitnessAttack(attacker);
    }
    return NodeResult::Success;
}

}
