#pragma once

#include <optional>
#include <typeinfo>

#include "engine/physics/CharacterMover.h"
#include "engine/physics/CollisionShape.h"

struct btDbvtNode;

namespace Engine {

/// What the physics service keeps for one collider. What a search reads of it comes first, in one cache line.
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
    Bounds bounds;
    /// Copied from the collider when it is added, so that a search need not reach into the collider itself.
    const GameObject* owner = nullptr;
    bool isCharacter = false;
    CollisionShape shape;
    int layer = 0;
    bool isTrigger = false;
    bool isListed = false;
    bool isStale = false;
    /// Since triggers were last compared.
    bool hasMoved = false;
    btDbvtNode* node = nullptr;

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
