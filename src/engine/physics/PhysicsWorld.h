#pragma once

#include <map>

#include "engine/object/Runtime.h"
#include "engine/physics/BodySimulation.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/MoveSolver.h"
#include "engine/physics/TriggerTracker.h"

namespace Engine {

/// The physics service. Game code goes through the components and Physics.h instead.
class PhysicsWorld : public Service<PhysicsWorld> {
public:
    ColliderIndex colliders;
    TriggerTracker triggers{colliders};
    BodySimulation bodies{colliders};
    MoveSolver moveSolver;
    /// By the instance id and the revision of the mesh that they were made from.
    std::map<std::pair<int, int>, std::weak_ptr<const CollisionSurface>> meshSurfaces;

    void Step();
    LayerMask LayersMetBy(int layer);
    /// Appends the pieces of the colliders that reach into the area, but for those on or below `except`.
    void CollectObstacles(const Bounds& area, const ColliderFilter& filter, const GameObject* except,
                          std::vector<Obstacle>& obstacles);

private:
    std::optional<std::array<LayerMask, LAYER_COUNT>> m_matrix;
};

}
