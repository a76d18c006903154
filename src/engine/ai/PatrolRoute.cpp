/*
 * Holds the points of a patrol in the frame of its object and gives them out in world space. While
 * enabled, the route is listed in AIWorld, and at its start the points are set onto the ground.
 */
#include "engine/ai/PatrolRoute.h"

#include <algorithm>

#include "engine/ai/AIWorld.h"
#include "engine/ai/NavigationMesh.h"
#include "engine/object/GameObject.h"
#include "engine/object/Type.h"
#include "engine/physics/Physics.h"

namespace Engine {

void PatrolRoute::Describe(Type<PatrolRoute>& type) {
    type.Field("points", &PatrolRoute::m_points);
}

Vec3 PatrolRoute::Point(int index) const {
    // An index out of range throws.
    return Owner().TransformPoint(m_points.at(index));
}

int PatrolRoute::NearestPoint(Vec3 position) const {
    // The position is brought into the object's frame once, instead of taking every point out of
    // it. A route without points gives 0, which is then no valid index.
    const Vec3 local = Owner().InverseTransformPoint(position);
    const auto nearest = std::ranges::min_element(m_points, {}, [&](Vec3 point) { return Distance(point, local); });
    return static_cast<int>(nearest - m_points.begin());
}

void PatrolRoute::OnEnable() {
    AIWorld::Get().routes.push_back(this);
}

void PatrolRoute::OnStart() {
    if (AIWorld::Get().meshes.empty()) return;
    // The first mesh decides what counts as ground; without a mesh the points stay as authored.
    const LayerMask ground = AIWorld::Get().meshes.front()->Layers();
    for (Vec3& point : m_points) {
        const Vec3 atHeadHeight = Owner().TransformPoint(point) + UP * 1.5f;
        std::optional<RaycastHit> hit = Physics::Raycast({atHeadHeight, DOWN}, INFINITE, ground);
        // Reached when the point lies so far below the ground that even the raised start is under
        // it. If this ray misses too, the point stays.
        if (!hit) hit = Physics::Raycast({atHeadHeight, UP}, INFINITE, ground);
        if (hit) point = Owner().InverseTransformPoint(hit->point);
    }
}

void PatrolRoute::OnDisable() {
    std::erase(AIWorld::Get().routes, this);
}

}
