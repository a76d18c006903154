/*
 * Answers navigation questions by asking the meshes and routes listed in AIWorld one after the
 * other. A mesh that lacks a requested tag is passed over, and the first to give an answer ends
 * the search.
 */
#include "engine/ai/Navigation.h"

#include "engine/ai/AIWorld.h"
#include "engine/ai/NavigationMesh.h"
#include "engine/ai/PatrolRoute.h"
#include "engine/object/GameObject.h"

namespace Engine::Navigation {

namespace {

/// How far beside a mesh a point still counts as on it.
constexpr float EDGE_TOLERANCE = 0.1f;

std::optional<Vec3> Nearest(Vec3 point, Vec3 reach, std::span<const Name> tags) {
    for (NavigationMesh* mesh : AIWorld::Get().meshes) {
        if (!mesh->HasTags(tags)) continue;
        // List order decides, not distance: a later mesh may hold a nearer point.
        if (std::optional<Vec3> nearest = mesh->Nearest(point, reach)) return nearest;
    }
    return std::nullopt;
}

}

bool HasAnyMesh() {
    return !AIWorld::Get().meshes.empty();
}

bool IsOnMesh(Vec3 point, float maxHeightOffset, std::span<const Name> tags) {
    return Nearest(point, {EDGE_TOLERANCE, maxHeightOffset, EDGE_TOLERANCE}, tags).has_value();
}

std::optional<Vec3> NearestPoint(Vec3 point, float reach, std::span<const Name> tags) {
    return Nearest(point, Vec3(reach), tags);
}

NavigationPath FindPath(Vec3 from, Vec3 to, std::span<const Name> tags) {
    for (NavigationMesh* mesh : AIWorld::Get().meshes) {
        if (!mesh->HasTags(tags)) continue;
        // An incomplete path is valid too, so it is returned even if a later mesh could reach the
        // goal.
        if (NavigationPath path = mesh->FindPath(from, to); path.IsValid()) return path;
    }
    return {};
}

void Prepare(Vec3 point, float radius) {
    for (NavigationMesh* mesh : AIWorld::Get().meshes) mesh->Prepare({point - radius, point + radius});
}

PatrolRoute* FindPatrolRoute(Name name) {
    for (PatrolRoute* route : AIWorld::Get().routes)
        if (route->Owner().GetName() == name.Text()) return route;
    return nullptr;
}

}
