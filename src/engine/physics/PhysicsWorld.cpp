/*
 * Runs a step of physics and gathers the convex pieces near a mover, together with a signature of
 * where they came from. CollectObstacles and SignatureOf both go through VisitObstacles, so that
 * their signatures can be compared: while an area's signature stays the same, pieces collected
 * earlier still hold. The layer matrix is loaded when first asked for and then kept.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/physics/CollisionMatrix.h"

namespace Engine {

void PhysicsWorld::Step() {
    // Bodies move first, so that triggers are compared with the poses of this step. Compare must
    // run before Deliver, as it makes the reports that Deliver hands out.
    bodies.Advance(Time::Delta());
    triggers.Compare();
    triggers.Deliver();
    bodies.DeliverCollisions();
}

LayerMask PhysicsWorld::LayersMetBy(int layer) {
    if (!m_matrix) {
        // Filled before loading, so that without the file every layer meets every other.
        m_matrix.emplace().fill(LayerMask::Everything());
        if (const auto* matrix = Assets::Load<CollisionMatrix>("data/collisions")) m_matrix = matrix->Rows();
    }
    // The layer is used as an index unchecked and must lie from 0 to LAYER_COUNT - 1.
    return (*m_matrix)[layer];
}

namespace {

/// More than the mover's skin, within which a sweep may touch.
constexpr float CLEAR_GAP = 0.01f;

/// Whether a mover's upright capsule stays clear of another's however far it moves up or down.
bool StandsClear(const ColliderProxy& mover, const UprightCapsule& pressed) {
    const auto* capsule = std::get_if<CollisionShape::Capsule>(&mover.shape.form);
    if (!capsule) return false;
    // Height is left out, as the pressed capsule may move up or down. Radii of 0.3 and 0.4 stand
    // clear when more than 0.71 apart.
    const float apart = Length(Flat(mover.shape.position - pressed.base));
    return apart > capsule->radius + pressed.radius + CLEAR_GAP;
}

}

template <class Visit>
ObstacleSignature PhysicsWorld::VisitObstacles(const Bounds& area, const ColliderFilter& filter,
                                               const GameObject* except, const UprightCapsule* pressed, Visit visit) {
    const GameObject* exceptRoot = except;
    while (exceptRoot && exceptRoot->Parent()) exceptRoot = exceptRoot->Parent();
    ObstacleSignature signature;
    for (ColliderProxy* proxy : colliders.Near(area, filter)) {
        // Comparing roots first spares the walk up the hierarchy for colliders of other trees.
        if (proxy->root == exceptRoot && proxy->collider.Owner().IsDescendantOf(*except)) continue;
        // Visited before the clearance test: a mover that stands clear still has its pieces
        // collected and is left out of the signature only.
        visit(*proxy);
        if (pressed && proxy->isCharacter && StandsClear(*proxy, *pressed)) continue;
        // The ids come in order, so that the same colliders always give the same mix.
        signature.colliders = (signature.colliders ^ static_cast<std::uint32_t>(proxy->id)) * 0x100000001b3;
        signature.newestChange = std::max(signature.newestChange, proxy->changedAt);
    }
    return signature;
}

ObstacleSignature PhysicsWorld::CollectObstacles(const Bounds& area, const ColliderFilter& filter,
                                                 const GameObject* except, std::vector<Obstacle>& obstacles,
                                                 const UprightCapsule* pressed) {
    return VisitObstacles(area, filter, except, pressed, [&](ColliderProxy& proxy) {
        // The caller's list may already hold pieces, and only those added from here on belong to
        // this collider. An index stays valid when the vector grows.
        const std::size_t first = obstacles.size();
        proxy.shape.CollectObstacles(area, obstacles);
        for (Obstacle& obstacle : std::span(obstacles).subspan(first)) {
            obstacle.collider = &proxy.collider;
            obstacle.isCharacter = proxy.isCharacter;
        }
    });
}

ObstacleSignature PhysicsWorld::SignatureOf(const Bounds& area, const ColliderFilter& filter, const GameObject* except,
                                            const UprightCapsule* pressed) {
    return VisitObstacles(area, filter, except, pressed, [](ColliderProxy&) {});
}

}
