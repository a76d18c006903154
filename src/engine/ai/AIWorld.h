#pragma once

#include "engine/ai/EntityGrid.h"
#include "engine/object/Runtime.h"

namespace Engine {

class NavigationMesh;
class PatrolRoute;

/// The service that knows what agents can look for. The components list themselves while they are live.
struct AIWorld : Service<AIWorld> {
    EntityGrid entities;
    std::vector<NavigationMesh*> meshes;
    std::vector<PatrolRoute*> routes;
};

}
