/*
 * Picks places for the agent and passes them on through its memory. ChooseDestination holds the
 * common course: a subclass proposes a point, the navigation mesh accepts or refuses it, and the
 * result is stored under the Destination variable. The two flanking nodes share a slot number in
 * memory with the opponent's AttackHarness, so memory and harness have to be changed together.
 */
#include "game/ai/nodes/PlaceActions.h"

#include "engine/ai/AIRig.h"
#include "engine/ai/Sensor.h"
#include "game/ai/frame/AINames.h"
#include "game/ai/frame/AttackHarness.h"
#include "game/core/utility/Utility.h"

namespace Velmorian {

namespace {

// Null both for a missing opponent and for one without a harness; callers treat the two alike.
AttackHarness* HarnessOf(const Expression& opponent, const AIRig& agent) {
    const GameObject* object = opponent.Evaluate(agent).AsObject();
    return object ? object->GetComponent<AttackHarness>() : nullptr;
}

}

void ChooseDestination::Describe(Type<ChooseDestination>& type) {
    type.Field("Radius", &ChooseDestination::Radius);
    type.Field("Destination", &ChooseDestination::Destination);
}

NodeResult ChooseDestination::OnExecute(AIRig& agent) {
    const std::optional<Vec3> candidate = Propose(agent, Radius.Evaluate(agent).AsFloat());
    // One proposal per run, without a second try. An empty proposal counts as unusable, like a
    // point off the mesh.
    const bool isUsable = candidate && agent.IsOnNavigationMesh(*candidate);
    // VariableKey names the variable to write to, so Destination has to be a variable rather than
    // a constant.
    if (isUsable || m_staysOnFailure)
        agent.Memory().Set(Destination.VariableKey(), isUsable ? *candidate : agent.Body().Position());
    return ResultOf(isUsable);
}

void ChooseFleeDestination::Describe(Type<ChooseFleeDestination>& type) {
    type.Base<ChooseDestination>();
    type.Field("Pursuer", &ChooseFleeDestination::Pursuer);
}

std::optional<Vec3> ChooseFleeDestination::Propose(const AIRig& agent, float radius) const {
    const GameObject* pursuer = Pursuer.Evaluate(agent).AsObject();
    if (!pursuer) return std::nullopt;
    const Vec3 position = agent.Body().Position();
    // An even draw over the half circle: 0.5 keeps straight on, 0.75 swerves by 45 degrees.
    const Quat swerve = AngleAxis(Lerp(-90.0f, 90.0f, Random::Value()), UP);
    // The order of the two positions decides the sign; swapped, they would send the agent towards
    // its pursuer. The swerve turns the direction before the radius stretches it.
    return position + swerve * Utility::DirectionXZ(position, pursuer->Position()) * radius;
}

void ChooseKnockBackDestination::Describe(Type<ChooseKnockBackDestination>& type) {
    type.Base<ChooseDestination>();
    type.Field("Opponent", &ChooseKnockBackDestination::Opponent);
}

// Always has a proposal, since the body's own facing stands in for a missing opponent.
std::optional<Vec3> ChooseKnockBackDestination::Propose(const AIRig& agent, float radius) const {
    const GameObject* opponent = Opponent.Evaluate(agent).AsObject();
    const Vec3 position = agent.Body().Position();
    return position +
           (opponent ? Utility::DirectionXZ(position, opponent->Position()) : -agent.Body().Forward()) * radius;
}

void ChooseWanderDestination::Describe(Type<ChooseWanderDestination>& type) {
    type.Base<ChooseDestination>();
    type.Field("Anchor", &ChooseWanderDestination::Anchor);
}

std::optional<Vec3> ChooseWanderDestination::Propose(const AIRig& agent, float radius) const {
    const Vec3 anchor = Anchor.Evaluate(agent).AsPosition().value_or(agent.Body().Position());
    // Flattened first and normalized after, which puts the point on the circle's edge and not
    // somewhere inside it.
    return anchor + Normalized(Flat(Random::InsideUnitSphere())) * radius;
}

void VacateFlankingSlot::Describe(Type<VacateFlankingSlot>& type) {
    type.Field("Opponent", &VacateFlankingSlot::Opponent);
    type.Field("FlankingSlot", &VacateFlankingSlot::FlankingSlot);
}

NodeResult VacateFlankingSlot::OnExecute(AIRig& agent) {
    // Without a harness there is nothing to give back, and the variable keeps its number.
    if (AttackHarness* harness = HarnessOf(Opponent, agent)) {
        harness->VacateFlankingSlot(FlankingSlot.Evaluate(agent).AsInt());
        agent.Memory().Set(FlankingSlot.VariableKey(), -1);
    }
    return NodeResult::Success;
}

void OccupyFlankingSlot::Describe(Type<OccupyFlankingSlot>& type) {
    type.Field("Opponent", &OccupyFlankingSlot::Opponent);
    type.Field("FlankingSlot", &OccupyFlankingSlot::FlankingSlot);
    type.Field("RequireLineOfSight", &OccupyFlankingSlot::RequireLineOfSight);
}

NodeResult OccupyFlankingSlot::OnExecute(AIRig& agent) {
    AttackHarness* harness = HarnessOf(Opponent, agent);
    if (!harness) return NodeResult::Failure;

    int slot = FlankingSlot.Evaluate(agent).AsInt();
    // The old slot is given up before the search, so it is free again when the harness looks for
    // the next one. On a first run this passes -1.
    harness->VacateFlankingSlot(slot);
    // The sensor may be missing or of another type; an empty LayerMask then takes the place of its
    // sight mask.
    const auto* eyes = dynamic_cast<const VisualSensor*>(agent.FindSensor("VisualSensor"));
    const bool hasSlot = harness->OccupyClockwiseFlankingSlot(agent, slot, RequireLineOfSight.IsTrue(agent),
                                                              eyes ? eyes->SightMask() : LayerMask());

    // Stored on failure too. Otherwise memory would still name the slot given up above, and the
    // next run would vacate it again, though another character might hold it by then.
    agent.Memory().Set(FlankingSlot.VariableKey(), slot);
    // Written only with a slot in hand; after a failure the key keeps the earlier position, so
    // readers should go by the node's result.
    if (hasSlot) agent.Memory().Set(AIKey::FLANKING_SLOT_POSITION, harness->GetFlankingSlotPosition(slot));
    return ResultOf(hasSlot);
}

}
