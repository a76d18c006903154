/*
 * Keeps walkable tiles in coordinates relative to the owner's position and translates each
 * question and answer between those and the world's. OnEnable creates the tiles and subscribes to
 * collider changes, which make the tiles they touch be forgotten. Moving scenery is first gathered
 * as disturbances, and OnLateUpdate drops its tiles once it has settled. OnLateUpdate also works
 * through the areas that Prepare has queued.
 */
#include "engine/ai/NavigationMesh.h"

#include <algorithm>

#include "engine/ai/AIWorld.h"
#include "engine/ai/NavigationTiles.h"
#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/object/Type.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {

constexpr float MOVE_TOLERANCE = 0.002f;

void Shift(Obstacle::Triangle& triangle, Vec3 offset) {
    triangle = {triangle.a + offset, triangle.b + offset, triangle.c + offset, triangle.facesUp};
}

void Shift(Obstacle::Box& box, Vec3 offset) {
    box.center += offset;
}

void Shift(Obstacle::Rod& rod, Vec3 offset) {
    rod = {rod.from + offset, rod.to + offset, rod.radius};
}

std::vector<Obstacle> CollectScenery(Vec3 origin, const Bounds& localArea, const ColliderFilter& filter) {
    std::vector<Obstacle> scenery;
    // The query needs world coordinates, while the pieces are shifted back by the origin below, to
    // match the tiles.
    PhysicsWorld::Get().CollectObstacles({localArea.min + origin, localArea.max + origin}, filter, nullptr, scenery);
    std::erase_if(scenery, [](const Obstacle& obstacle) { return obstacle.isCharacter; });
    for (Obstacle& obstacle : scenery) std::visit([&](auto& piece) { Shift(piece, -origin); }, obstacle.shape);
    return scenery;
}

LayerMask MaskIfNamed(std::string_view name) {
    const int layer = LayerByName(name);
    // An unknown layer name gives an empty mask, so the constructor works without that layer.
    return layer < 0 ? LayerMask() : LayerMask::Of(layer);
}

}

void NavigationMesh::Describe(Type<NavigationMesh>& type) {
    type.Field("layers", &NavigationMesh::m_layers);
    type.Field("avoidedLayers", &NavigationMesh::m_avoidedLayers);
    type.Field("tags", &NavigationMesh::m_tags);
    type.Field("agentRadius", &NavigationMesh::m_agentRadius);
    type.Field("agentHeight", &NavigationMesh::m_agentHeight);
    type.Field("maxClimb", &NavigationMesh::m_maxClimb);
    type.Field("maxSlope", &NavigationMesh::m_maxSlope);
}

NavigationMesh::NavigationMesh()
    : m_layers(MaskIfNamed("Default") | MaskIfNamed("Ground")), m_avoidedLayers(MaskIfNamed("Water")) {}

// Defined here because the header only declares NavigationTiles, and unique_ptr needs the whole
// type to delete it.
NavigationMesh::~NavigationMesh() = default;

bool NavigationMesh::HasTags(std::span<const Name> tags) const {
    return std::ranges::all_of(tags, [this](Name tag) { return std::ranges::count(m_tags, tag) > 0; });
}

int NavigationMesh::TileCount() const {
    return m_tiles ? m_tiles->TileCount() : 0;
}

std::optional<Vec3> NavigationMesh::Nearest(Vec3 point, Vec3 reach) {
    if (!m_tiles) return std::nullopt;
    // Comes before the query, which may build tiles from the colliders.
    PhysicsWorld::Get().colliders.Refresh();
    const Vec3 origin = Owner().Position();
    const std::optional<Vec3> nearest = m_tiles->Nearest(point - origin, reach);
    return nearest ? std::optional(*nearest + origin) : std::nullopt;
}

NavigationPath NavigationMesh::FindPath(Vec3 from, Vec3 to) {
    if (!m_tiles) return {};
    PhysicsWorld::Get().colliders.Refresh();
    const Vec3 origin = Owner().Position();
    NavigationPath path = m_tiles->FindPath(from - origin, to - origin);
    for (Vec3& corner : path.corners) corner += origin;
    return path;
}

void NavigationMesh::Prepare(const Bounds& area) {
    m_areasToPrepare.push_back(ToLocal(area));
}

bool NavigationMesh::IsScenery(const ColliderProxy& solid) const {
    return m_layers.Contains(solid.layer) && !solid.IsCharacter();
}

void NavigationMesh::HandleSolidAddedOrRemoved(const ColliderProxy& solid) {
    if (IsScenery(solid)) m_tiles->Remove(ToLocal(solid.bounds));
}

void NavigationMesh::HandleSolidMoved(const ColliderProxy& solid, const Bounds& before) {
    if (!IsScenery(solid)) return;
    const Vec3 position = Owner().Position();
    // The first collider reported after the object has moved records the shift; for the others the
    // position is already known, and m_lastShift still serves. If the object goes from x = 0 to x
    // = -1000, scenery that moved by -1000 as well leaves the tiles alone.
    if (position != m_knownPosition) m_lastShift = position - std::exchange(m_knownPosition, position);
    const auto hasMovedBy = [&](Vec3 offset) {
        return Distance(before.min + offset, solid.bounds.min) + Distance(before.max + offset, solid.bounds.max) <
               MOVE_TOLERANCE;
    };
    if (hasMovedBy({}) || hasMovedBy(m_lastShift)) return;

    // One entry for each collider: its area starts at the place it left and grows over every place
    // it passes, so that all tiles on the way are dropped together.
    auto disturbance = std::ranges::find(m_disturbances, solid.id, &Disturbance::collider);
    if (disturbance == m_disturbances.end())
        disturbance = m_disturbances.insert(disturbance, {solid.id, ToLocal(before)});
    disturbance->area.Encapsulate(ToLocal(solid.bounds));
    disturbance->lastFrame = Time::FrameCount();
}

Bounds NavigationMesh::ToLocal(const Bounds& area) const {
    return {area.min - Owner().Position(), area.max - Owner().Position()};
}

void NavigationMesh::OnEnable() {
    m_tiles = std::make_unique<NavigationTiles>(
        NavigationSettings{m_agentRadius, m_agentHeight, m_maxClimb, m_maxSlope}, [this](const Bounds& area) {
            const Vec3 origin = Owner().Position();
            return TileScenery{CollectScenery(origin, area, {m_layers}),
                               CollectScenery(origin, area, {m_avoidedLayers, false, true})};
        });
    // Set before subscribing, or the first move would be measured from an outdated position.
    m_knownPosition = Owner().Position();
    ColliderIndex& colliders = PhysicsWorld::Get().colliders;
    colliders.SolidAddedOrRemoved.Add(this, &NavigationMesh::HandleSolidAddedOrRemoved);
    colliders.SolidMoved.Add(this, &NavigationMesh::HandleSolidMoved);
    AIWorld::Get().meshes.push_back(this);
}

void NavigationMesh::OnLateUpdate() {
    std::erase_if(m_disturbances, [this](const Disturbance& disturbance) {
        // A collider that last moved in frame 10 counts as settled in frame 12, after a whole
        // frame at rest.
        const bool hasSettled = Time::FrameCount() > disturbance.lastFrame + 1;
        if (hasSettled) m_tiles->Remove(disturbance.area);
        return hasSettled;
    });
    while (!m_areasToPrepare.empty() && !m_tiles->Build(m_areasToPrepare.back(), 1)) m_areasToPrepare.pop_back();
}

void NavigationMesh::OnDisable() {
    std::erase(AIWorld::Get().meshes, this);
    // The handlers use m_tiles unchecked, so they must be removed before it is reset.
    PhysicsWorld::Get().colliders.SolidAddedOrRemoved.RemoveAll(this);
    PhysicsWorld::Get().colliders.SolidMoved.RemoveAll(this);
    m_tiles.reset();
}

}
