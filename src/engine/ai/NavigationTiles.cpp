/*
 * Answers path and nearest-point questions on a Detour mesh that grows as it is asked. A question
 * first builds the missing tiles around it, taking scenery from the source and the bytes from
 * BuildNavigationTile, and then queries the mesh. The tile map owns the bytes that Detour works
 * on, so a tile has to be unlinked from the mesh before its entry goes. Tiles that turned out
 * empty stay in the map as well, which keeps them from being baked again at each question.
 */
#include "engine/ai/NavigationTiles.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Detour packs tile, polygon and a salt into one 32-bit reference. 2048 tiles and 2048 polygons
// take 11 bits each and leave 10 for the salt, the fewest that Detour accepts. Doubling either
// makes the constructor throw.
constexpr int MAX_TILES = 2048;
constexpr int MAX_POLYGONS_PER_TILE = 2048;
// A search that runs out of nodes or corridor gives a partial route, which Search reports as
// incomplete.
constexpr int MAX_SEARCH_NODES = 8192;
constexpr int MAX_CORRIDOR = 512;
/// All tiles that a search this long may build still fit into the mesh.
constexpr float MAX_PATH_DISTANCE = 350.0f;

/// How far from the mesh the ends of a path may lie.
constexpr Vec3 END_REACH(2.0f, 3.0f, 2.0f);
// For a goal off the mesh: the path then leads to the nearest ground within this reach and counts
// as incomplete.
constexpr Vec3 FAR_GOAL_REACH(12.0f, 30.0f, 12.0f);
/// How far around both ends tiles are built for a first search, and at least for a second one.
constexpr float NEAR_MARGIN = 4.0f;
constexpr float DETOUR_MARGIN = 20.0f;

Bounds Around(const Vec3& a, const Vec3& b, const Vec3& margin) {
    return Bounds{glm::min(a, b) - margin, glm::max(a, b) + margin};
}

}

NavigationTiles::NavigationTiles(const NavigationSettings& settings, ScenerySource scenery)
    : m_settings(settings), m_scenery(std::move(scenery)), m_mesh(std::make_unique<dtNavMesh>()),
      m_query(std::make_unique<dtNavMeshQuery>()) {
    // The origin is zero so that Detour's grid agrees with TileAt and TileSurroundings.
    const dtNavMeshParams params{{0, 0, 0}, settings.TileSize(), settings.TileSize(), MAX_TILES, MAX_POLYGONS_PER_TILE};
    if (dtStatusFailed(m_mesh->init(&params)) || dtStatusFailed(m_query->init(m_mesh.get(), MAX_SEARCH_NODES))) {
        throw std::bad_alloc();
    }
}

// Defined here because the header merely declares the Detour types, and destroying them needs
// their definitions.
NavigationTiles::~NavigationTiles() = default;

// Rounds down rather than towards zero: with tiles of 20, x = -3 belongs to tile -1, not 0.
TileCoord NavigationTiles::TileAt(const Vec3& point) const {
    return {int(std::floor(point.x / m_settings.TileSize())), int(std::floor(point.z / m_settings.TileSize()))};
}

// Returns true as well when the limit cut the work short, so a caller can spread the work by
// calling until it gets false. The limit has to be at least 1, since it is compared after a tile
// is built.
bool NavigationTiles::Build(const Bounds& area, int limit) {
    const TileCoord low = TileAt(area.min);
    const TileCoord high = TileAt(area.max);
    int built = 0;
    for (int x = low.x; x <= high.x; ++x) {
        for (int z = low.z; z <= high.z; ++z) {
            if (m_tiles.contains({x, z})) continue;
            BuildTile({x, z});
            if (++built == limit) return true;
        }
    }
    return built > 0;
}

void NavigationTiles::BuildTile(TileCoord tile) {
    // Room is made before the new entry exists, so the new tile cannot be the one thrown out.
    MakeRoomNear(tile);
    const TileScenery scenery = m_scenery(TileSurroundings(tile, m_settings));
    std::vector<unsigned char>& data = m_tiles[tile] = BuildNavigationTile(tile, m_settings, scenery);
    // Without a flag to free the data, Detour leaves ownership with the vector and writes its
    // links into it. Map entries do not move, so the pointer holds until the entry is erased.
    if (!data.empty()) m_mesh->addTile(data.data(), int(data.size()), 0, 0, nullptr);
}

void NavigationTiles::MakeRoomNear(TileCoord tile) {
    if (TileCount() < MAX_TILES) return;
    // Distance is counted in grid steps along both axes. Empty tiles take up room too, which keeps
    // the count in the mesh within its limit.
    const auto farthest = std::ranges::max_element(m_tiles, {}, [&](const auto& entry) {
        return std::abs(entry.first.x - tile.x) + std::abs(entry.first.z - tile.z);
    });
    Unlink(farthest->first);
    m_tiles.erase(farthest);
}

// An empty tile was not added to the mesh, so no reference is found and nothing is removed.
void NavigationTiles::Unlink(TileCoord tile) {
    if (const dtTileRef linked = m_mesh->getTileRefAt(tile.x, tile.z, 0)) m_mesh->removeTile(linked, nullptr, nullptr);
}

void NavigationTiles::Remove(const Bounds& area) {
    for (auto entry = m_tiles.begin(); entry != m_tiles.end();) {
        // The margin is part of the test, so a change close to an edge also drops the neighbour
        // that was baked with it.
        if (TileSurroundings(entry->first, m_settings).Intersects(area)) {
            Unlink(entry->first);
            entry = m_tiles.erase(entry);
        } else {
            ++entry;
        }
    }
}

std::optional<NavigationTiles::Place> NavigationTiles::Locate(const Vec3& point, const Vec3& reach) {
    // Ground not built yet would be missed by the query, so the whole reach is built first.
    Build(Around(point, point, reach));
    const dtQueryFilter everywhere;
    Place place;
    m_query->findNearestPoly(glm::value_ptr(point), glm::value_ptr(reach), &everywhere, &place.polygon,
                             glm::value_ptr(place.point));
    return place.polygon ? std::optional(place) : std::nullopt;
}

std::optional<Vec3> NavigationTiles::Nearest(const Vec3& point, const Vec3& reach) {
    // Detour goes by the polygons' boxes, so its answer may lie well outside the reach.
    const std::optional<Place> place = Locate(point, reach);
    if (!place || glm::any(glm::greaterThan(glm::abs(place->point - point), reach))) return std::nullopt;
    return place->point;
}

NavigationPath NavigationTiles::FindPath(const Vec3& from, const Vec3& to) {
    // Written as a negation so that a distance that is not a number is refused as well.
    if (!(Length(Flat(to - from)) <= MAX_PATH_DISTANCE)) return {};
    Build(Around(from, to, Vec3(NEAR_MARGIN)));
    const std::optional<Place> start = Locate(from, END_REACH);
    if (!start) return {};

    std::optional<Place> goal = Locate(to, END_REACH);
    const bool isGoalOffMesh = !goal;
    if (isGoalOffMesh) goal = Locate(to, FAR_GOAL_REACH);
    if (!goal) return {};

    NavigationPath path = Search(*start, *goal);
    // A path of 100 is searched again with a margin of 50, one of 10 with 20. If that builds no
    // new tile, the answer would be the same, so the second search is left out.
    const float margin = std::max(DETOUR_MARGIN, Distance(from, to) / 2.0f);
    if (path.isIncomplete && Build(Around(from, to, Vec3(margin)))) path = Search(*start, *goal);
    path.isIncomplete |= isGoalOffMesh;
    return path;
}

bool NavigationTiles::IsStraightWalk(const Place& from, const Place& to) const {
    const dtQueryFilter everywhere;
    std::array<dtPolyRef, MAX_CORRIDOR> crossed;
    int count = 0;
    float blockedAt = 0.0f;
    Vec3 wallNormal;
    m_query->raycast(from.polygon, glm::value_ptr(from.point), glm::value_ptr(to.point), &everywhere, &blockedAt,
                     glm::value_ptr(wallNormal), crossed.data(), &count, MAX_CORRIDOR);
    // Detour's ray ignores height and could end above or below the goal on another floor, so the
    // last polygon crossed has to be the goal's. A ray that crosses more polygons than fit fails
    // this test too, and the full search takes over.
    return blockedAt >= 1.0f && count > 0 && crossed[size_t(count - 1)] == to.polygon;
}

NavigationPath NavigationTiles::Search(const Place& from, const Place& to) const {
    NavigationPath path;
    if (IsStraightWalk(from, to)) {
        path.corners[0] = to.point;
        path.cornerCount = 1;
        return path;
    }

    const dtQueryFilter everywhere;
    std::array<dtPolyRef, MAX_CORRIDOR> corridor;
    int length = 0;
    m_query->findPath(from.polygon, to.polygon, glm::value_ptr(from.point), glm::value_ptr(to.point), &everywhere,
                      corridor.data(), &length, MAX_CORRIDOR);
    if (length == 0) return path;

    // One more than a path holds, because Detour's first point is the start itself.
    std::array<Vec3, NavigationPath::MAX_CORNERS + 1> points;
    int count = 0;
    const dtStatus status =
        m_query->findStraightPath(glm::value_ptr(from.point), glm::value_ptr(to.point), corridor.data(), length,
                                  glm::value_ptr(points[0]), nullptr, nullptr, &count, int(points.size()));
    if (count == 0) return path;

    // Skips the start, so four points give three corners. A single point is kept, or the path
    // would be empty.
    const int first = std::min(1, count - 1);
    path.cornerCount = count - first;
    std::copy_n(points.begin() + first, path.cornerCount, path.corners.begin());
    // The corridor ends elsewhere when the goal cannot be reached, and the corners end early when
    // they do not all fit.
    path.isIncomplete = corridor[size_t(length - 1)] != to.polygon || dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
    return path;
}

}
