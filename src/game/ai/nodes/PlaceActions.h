#pragma once

#include <optional>

#include "engine/ai/BehaviourTree.h"
#include "engine/ai/Expression.h"
#include "game/Common.h"

// The nodes that choose where to go.
namespace Velmorian {

/// Proposes one point, and writes it to the variable `Destination` if it lies on the navigation mesh. Else it fails.
class ChooseDestination : public BehaviourNode {
public:
    static void Describe(Type<ChooseDestination>& type);

    Expression Radius;
    Expression Destination;

protected:
    /// `staysOnFailure`: a failure writes the character's own position, instead of leaving the variable alone.
    explicit ChooseDestination(bool staysOnFailure) : m_staysOnFailure(staysOnFailure) {}

private:
    virtual std::optional<Vec3> Propose(const AIRig& agent, float radius) const = 0;
    NodeResult OnExecute(AIRig& agent) final;

    bool m_staysOnFailure;
};

/// Away from the pursuer, give or take a right angle.
class ChooseFleeDestination final : public ChooseDestination {
public:
    static void Describe(Type<ChooseFleeDestination>& type);

    ChooseFleeDestination() : ChooseDestination(true) {}

    Expression Pursuer;

private:
    std::optional<Vec3> Propose(const AIRig& agent, float radius) const override;
};

/// Straight away from the opponent, or backwards without one.
class ChooseKnockBackDestination final : public ChooseDestination {
public:
    static void Describe(Type<ChooseKnockBackDestination>& type);

    ChooseKnockBackDestination() : ChooseDestination(true) {}

    Expression Opponent;

private:
    std::optional<Vec3> Propose(const AIRig& agent, float radius) const override;
};

/// Exactly the radius from the anchor, or from the character without one, in any direction.
class ChooseWanderDestination final : public ChooseDestination {
public:
    static void Describe(Type<ChooseWanderDestination>& type);

    ChooseWanderDestination() : ChooseDestination(false) {}

    Expression Anchor;

private:
    std::optional<Vec3> Propose(const AIRig& agent, float radius) const override;
};

/// Gives back the opponent's flanking slot that the variable `FlankingSlot` holds, and writes -1. Always succeeds.
class VacateFlankingSlot final : public BehaviourNode {
public:
    static void Describe(Type<VacateFlankingSlot>& type);

    Expression Opponent;
    Expression FlankingSlot;

private:
    NodeResult OnExecute(AIRig& agent) override;
};

/// Trades the flanking slot in the variable `FlankingSlot`, which must start as -1, for the next free one clockwise,
/// and writes its place to "flankingSlotPosition". Fails, with -1, when there is none.
class OccupyFlankingSlot final : public BehaviourNode {
public:
    static void Describe(Type<OccupyFlankingSlot>& type);

    Expression Opponent;
    Expression FlankingSlot;
    /// As the sensor "VisualSensor" sees it.
    Expression RequireLineOfSight;

private:
    NodeResult OnExecute(AIRig& agent) override;
};

}
