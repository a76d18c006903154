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
    /// Returns the signature of the colliders that it took them from. With `pressed`, a capsule that moves only up or
    /// down, the movers that stand clear of it are left out of the signature, as they cannot meet it.
    ObstacleSignature CollectObstacles(const Bounds& area, const ColliderFilter& filter, const GameObject* except,
                                       std::vector<Obstacle>& obstacles, const UprightCapsule* pressed = nullptr);
    /// The same signature, without collecting anything.
    ObstacleSignature SignatureOf(const Bounds& area, const ColliderFilter& filter, const GameObject* except,
                                  const UprightCapsule* pressed = nullptr);

private:
    template <class Visit>
    ObstacleSignature VisitObstacles(const Bounds& area, const ColliderFilter& filter, const GameObject* except,
                                     const UprightCapsule* pressed, Visit visit);

    std::optional<std::array<LayerMask, LAYER_COUNT>> m_matrix;
};

}
