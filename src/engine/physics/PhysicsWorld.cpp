#include "engine/physics/PhysicsWorld.h"

#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/physics/CollisionMatrix.h"

namespace Engine {

void PhysicsWorld::Step() {
    bodies.Advance(Time::Delta());
    triggers.Compare();
    triggers.Deliver();
    bodies.DeliverCollisions();
}

LayerMask PhysicsWorld::LayersMetBy(int layer) {
    if (!m_matrix) {
        m_matrix.emplace().fill(LayerMask::Everything());
        if (const auto* matrix = Assets::Load<CollisionMatrix>("data/collisions")) m_matrix = matrix->Rows();
    }
    return (*m_matrix)[layer];
}

void PhysicsWorld::CollectObstacles(const Bounds& area, const ColliderFilter& filter, const GameObject* except,
                                    std::vector<Obstacle>& obstacles) {
    const GameObject* exceptRoot = except;
    while (exceptRoot && exceptRoot->Parent()) exceptRoot = exceptRoot->Parent();
    for (ColliderProxy* proxy : colliders.Near(area, filter)) {
        if (proxy->root == exceptRoot && proxy->collider.Owner().IsDescendantOf(*except)) continue;

        const std::size_t first = obstacles.size();
        proxy->shape.CollectObstacles(area, obstacles);
        for (Obstacle& obstacle : std::span(obstacles).subspan(first)) {
            obstacle.collider = &proxy->collider;
            obstacle.isCharacter = proxy->isCharacter;
        }
    }
}

}
