#pragma once

#include <cstdint>
#include <optional>
#include <typeinfo>

#include "engine/physics/CharacterMover.h"
#include "engine/physics/CollisionShape.h"

namespace Engine {

/// What the physics service keeps for one collider. What those who search read of it, and what the ColliderIndex keeps
/// up to date, fills the first two cache lines; the trigger tracker's notes come after.
struct alignas(64) ColliderProxy {
    explicit ColliderProxy(Collider& owner) : collider(owner), id(owner.InstanceId()) {}

    static ColliderProxy& Of(const Collider& collider) { return *collider.m_proxy; }

    CollisionShape CurrentShape() const { return collider.MakeShape(); }
    /// Once it has been added to the ColliderIndex.
    bool IsCharacter() const { return isCharacter; }
    GameObject* ForwardTo() const { return collider.m_forwardTo; }

    Collider& collider;
    /// Gives every list of colliders an order that is the same in each run.
    const int id;

    // Kept by the ColliderIndex, and up to date after its Refresh.
    /// Where its box stands in its ColliderTree, as `2 * node + side`, while that tree is built.
    int place = -1;
    /// The topmost ancestor of the collider's object, which tells a mover the colliders of others without walking up
    /// their bones.
    const GameObject* root = nullptr;
    std::uint8_t layer = 0;
    bool isCharacter = false;
    bool isTrigger = false;
    bool isListed = false;
    bool isStale = false;
    /// Since triggers were last compared.
    bool hasMoved = false;
    /// In a ColliderTree.
    bool isLinked = false;
    CollisionShape shape;
    Bounds bounds;
    /// The ColliderIndex's count of changes when this one was last added or reshaped.
    std::uint64_t changedAt = 0;

    // Kept by the TriggerTracker.
    /// Where the trigger's next sweep starts; none after a teleport.
    std::optional<Pose> sweepStart;
    /// Counts the times that the trigger was switched off, which voids the reports still on their way.
    int generation = 0;
    Vec3 positionAtContact;
    /// It is off by its own switch, rather than because its object is inactive.
    bool isSwitchedOff = false;
};

}
