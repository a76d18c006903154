/*
 * Bakes the scenery around one tile into the bytes of a Detour tile. Obstacles become triangles,
 * the triangles become voxels, the voxels become floors, and the floors are traced into polygons
 * that are packed for Detour. The stages hand their results on through shared Recast objects, so
 * they work in the one order that Build gives them. TileSurroundings and the voxel grid take their
 * margin from the same border width, so the scenery gathered for a tile covers the grid it is
 * baked on. An empty result stands both for ground without a walkable spot and for a stage that
 * failed.
 */
#include "engine/ai/NavigationTileBuilder.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

namespace Engine {

namespace {

constexpr float ANY_HEIGHT = 5000.0f;
// Both areas are counts of cells, not lengths. Recast drops isolated regions below the first and
// tries to merge regions below the second into a neighbour.
constexpr int MIN_ISLAND_CELLS = 48;
constexpr int MERGE_REGION_CELLS = 400;
// How far, in cells, a simplified outline may stray from the cells it was traced around.
constexpr float MAX_EDGE_ERROR_CELLS = 1.2f;
constexpr int CORNERS_PER_POLYGON = 6;
// Unlike the limits above, this and the next are in world units: the spacing of height samples and
// the height error that the detail mesh may keep.
constexpr float DETAIL_SPACING = 2.0f;
constexpr float DETAIL_ERROR = 0.25f;

// Recast objects have to go back through Recast's own free functions, so the deleter is a function
// pointer given along with the object.
template <class T>
using RecastPtr = std::unique_ptr<T, void (*)(T*)>;

// Rounded up so that the erosion is at least as wide as the body: a radius of 0.4 with cells of
// 0.3 gives 2 cells, not 1.
int RadiusInCells(const NavigationSettings& settings) {
    return int(std::ceil(settings.agentRadius / settings.cellSize));
}

// Erosion also eats inwards from the rim of the grid, as far as the radius. The border has to be
// wider than that, or the tile's own edge would be eaten and neighbours would not join. A radius
// of 2 cells gives a border of 5.
int BorderInCells(const NavigationSettings& settings) {
    return RadiusInCells(settings) + 3;
}

/// Three corners per triangle, of either winding.
class TriangleSoup {
public:
    // Its length stays a multiple of three, which Voxelise relies on when it steps through it.
    std::vector<Vec3> corners;

    void Add(const Obstacle::Triangle& triangle) {
        corners.insert(corners.end(), {triangle.a, triangle.b, triangle.c});
    }

    // Each of the six faces holds one axis at -1 or 1 while the other two run over the square. The
    // unit corner is scaled before it is rotated, because the half sizes belong to the box's own
    // axes. Opposite faces get opposite windings relative to the outside, which the soup allows.
    void Add(const Obstacle::Box& box) {
        for (int axis = 0; axis < 3; ++axis) {
            for (const float side : {-1.0f, 1.0f}) {
                const auto corner = [&](float u, float v) {
                    Vec3 unit;
                    unit[axis] = side;
                    unit[(axis + 1) % 3] = u;
                    unit[(axis + 2) % 3] = v;
                    return box.center + box.rotation * (unit * box.halfSize);
                };
                AddQuad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
            }
        }
    }

    // Approximates a capsule by six rings of eight corners, joined by quads. The corners lie on
    // the true surface, so the flat sides run slightly inside it.
    void Add(const Obstacle::Rod& rod) {
        constexpr int SIDES = 8;
        // Equal ends make a sphere, whose axis cannot be normalised from a zero vector, so it gets
        // an upright one.
        const Vec3 axis = rod.from == rod.to ? Vec3(0, 1, 0) : glm::normalize(rod.to - rod.from);
        // The helper vector must not be parallel to the axis, or the cross product would vanish.
        // Near the vertical, X takes the place of Y.
        const Vec3 right = glm::normalize(Cross(axis, std::abs(axis.y) > 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0)));
        const Vec3 forward = Cross(right, axis);
        const auto corner = [&](const std::pair<Vec3, float>& ring, int side) {
            const float around = glm::radians(360.0f) * float(side) / SIDES;
            const float lift = glm::radians(ring.second);
            const Vec3 outward = right * std::cos(around) + forward * std::sin(around);
            return ring.first + (outward * std::cos(lift) + axis * std::sin(lift)) * rod.radius;
        };
        // Each ring is an end and a lift in degrees towards the axis. At 45 degrees and radius 1,
        // its corners lie 0.71 outwards and 0.71 along the axis; at 90 degrees the ring shrinks to
        // the tip. The two rings without lift span the straight wall between the ends.
        const std::pair<Vec3, float> rings[] = {{rod.from, -90.0f}, {rod.from, -45.0f}, {rod.from, 0.0f},
                                                {rod.to, 0.0f},     {rod.to, 45.0f},    {rod.to, 90.0f}};
        for (size_t i = 0; i + 1 < std::size(rings); ++i) {
            for (int side = 0; side < SIDES; ++side) {
                AddQuad(corner(rings[i], side), corner(rings[i], side + 1), corner(rings[i + 1], side + 1),
                        corner(rings[i + 1], side));
            }
        }
    }

private:
    void AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
        corners.insert(corners.end(), {a, b, c, a, c, d});
    }
};

// Good for one tile, since the Recast objects it holds are filled once.
class TileBuilder {
public:
    TileBuilder(TileCoord tile, const NavigationSettings& settings) : m_tile(tile), m_settings(settings) {}

    std::vector<unsigned char> Build(const TileScenery& scenery) {
        if (!Voxelise(scenery.solids)) return {};
        CloseInteriors(scenery);
        if (!TracePolygons()) return {};
        return Pack();
    }

private:
    // Height is rounded up so that no gap lower than the agent passes: 1.8 with layers of 0.25
    // gives 8 layers. Climb is rounded to the nearest layer instead, so 0.4 gives 2, a step of
    // 0.5.
    int HeightInCells() const { return int(std::ceil(m_settings.agentHeight / m_settings.cellHeight)); }
    int ClimbInCells() const { return int(std::lround(m_settings.maxClimb / m_settings.cellHeight)); }

    bool Voxelise(std::span<const Obstacle> scenery) {
        TriangleSoup soup;
        for (const Obstacle& obstacle : scenery)
            std::visit([&](const auto& piece) { soup.Add(piece); }, obstacle.shape);
        // Without corners there is no lowest or highest point to take below.
        if (soup.corners.empty()) return false;

        const auto [lowest, highest] = std::ranges::minmax(soup.corners, {}, [](const Vec3& v) { return v.y; });
        const Bounds area = TileSurroundings(m_tile, m_settings);
        // Whole metres keep the voxel layers of neighbouring tiles level with each other.
        const Vec3 low(area.min.x, std::floor(lowest.y) - 1.0f, area.min.z);
        const Vec3 high(area.max.x, highest.y + 1.0f, area.max.z);
        const int cells = NavigationSettings::CELLS_PER_TILE + 2 * BorderInCells(m_settings);

        const RecastPtr<rcHeightfield> voxels(rcAllocHeightfield(), rcFreeHeightField);
        if (!rcCreateHeightfield(&m_context, *voxels, cells, cells, glm::value_ptr(low), glm::value_ptr(high),
                                 m_settings.cellSize, m_settings.cellHeight)) {
            return false;
        }
        for (size_t i = 0; i < soup.corners.size(); i += 3) Rasterise(&soup.corners[i], *voxels);

        // This filter makes low tops, such as kerbs, walkable when they can be climbed from
        // walkable ground beside or below them. It has to run before the headroom filter, because
        // it could mark spans as walkable again that the other had ruled out.
        rcFilterLowHangingWalkableObstacles(&m_context, ClimbInCells(), *voxels);
        rcFilterWalkableLowHeightSpans(&m_context, HeightInCells(), *voxels);
        return rcBuildCompactHeightfield(&m_context, HeightInCells(), ClimbInCells(), *voxels, *m_floors);
    }

    void Rasterise(const Vec3* corners, rcHeightfield& voxels) {
        // The normal's upward share equals the cosine of the slope. Comparing against the length
        // avoids a division, so a triangle without area simply counts as not walkable. With a
        // limit of 45 degrees, a 30 degree ramp passes with 0.87 against 0.71. Taking the absolute
        // value makes the winding irrelevant, but marks undersides as well. Steep triangles are
        // still rasterised, since they stand in the way.
        const Vec3 normal = Cross(corners[1] - corners[0], corners[2] - corners[0]);
        const bool isWalkable = std::abs(normal.y) > std::cos(glm::radians(m_settings.maxSlope)) * Length(normal);
        rcRasterizeTriangle(&m_context, glm::value_ptr(corners[0]), glm::value_ptr(corners[1]),
                            glm::value_ptr(corners[2]), isWalkable ? RC_WALKABLE_AREA : RC_NULL_AREA, voxels,
                            ClimbInCells());
    }

    /// Recast sees only surfaces, so it would take the ground inside a large box or boulder for a room.
    void CloseInteriors(const TileScenery& scenery) {
        std::vector<const Obstacle*> solids;
        // Avoided volumes count whatever their size, while solids have to pass HasRoomInside.
        for (const Obstacle& volume : scenery.avoided) solids.push_back(&volume);
        for (const Obstacle& obstacle : scenery.solids) {
            if (HasRoomInside(obstacle)) solids.push_back(&obstacle);
        }
        for (int cell = 0; cell < m_floors->width * m_floors->height && !solids.empty(); ++cell) {
            const rcCompactCell& column = m_floors->cells[cell];
            const int x = cell % m_floors->width, z = cell / m_floors->width;
            // A column's floors lie next to each other in the span array, starting at its index.
            for (unsigned floor = column.index; floor < unsigned(column.index + column.count); ++floor) {
                // The test point is the middle of the cell, half the agent's height above the
                // floor. For an agent of 1.8, water reaching 0.5 above the ground leaves it
                // walkable, and water reaching 1.0 closes it.
                const Vec3 offset((float(x) + 0.5f) * m_floors->cs,
                                  float(m_floors->spans[floor].y) * m_floors->ch + m_settings.agentHeight / 2.0f,
                                  (float(z) + 0.5f) * m_floors->cs);
                const UprightCapsule point{glm::make_vec3(m_floors->bmin) + offset};
                const auto holdsPoint = [&](const Obstacle* solid) { return solid->SeparationFrom(point).gap < 0.0f; };
                if (std::ranges::any_of(solids, holdsPoint)) m_floors->areas[floor] = RC_NULL_AREA;
            }
        }
    }

    // Between walls no more than two radii apart the erosion leaves no floor, so narrow shapes
    // need no test here. For a box the smallest half size decides, and a lone triangle has no
    // inside.
    bool HasRoomInside(const Obstacle& obstacle) const {
        if (const auto* rod = std::get_if<Obstacle::Rod>(&obstacle.shape)) return rod->radius > m_settings.agentRadius;
        const auto* box = std::get_if<Obstacle::Box>(&obstacle.shape);
        return box && std::min({box->halfSize.x, box->halfSize.y, box->halfSize.z}) > m_settings.agentRadius;
    }

    bool TracePolygons() {
        const RecastPtr<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        // The chain stops at the first step that fails, as each reads what the one before it
        // wrote. Erosion comes first, so that the polygons show where the agent's centre may go
        // and paths can treat it as a point. The border given to the regions keeps the outlines
        // within the tile itself, and the zero leaves long edges unsplit.
        return rcErodeWalkableArea(&m_context, RadiusInCells(m_settings), *m_floors) &&
               rcBuildDistanceField(&m_context, *m_floors) &&
               rcBuildRegions(&m_context, *m_floors, BorderInCells(m_settings), MIN_ISLAND_CELLS, MERGE_REGION_CELLS) &&
               rcBuildContours(&m_context, *m_floors, MAX_EDGE_ERROR_CELLS, 0, *contours) && contours->nconts > 0 &&
               rcBuildPolyMesh(&m_context, *contours, CORNERS_PER_POLYGON, *m_polygons) && m_polygons->npolys > 0 &&
               rcBuildPolyMeshDetail(&m_context, *m_polygons, *m_floors, DETAIL_SPACING, DETAIL_ERROR, *m_detail);
    }

    std::vector<unsigned char> Pack() {
        // Recast leaves the flags at zero, and Detour's default query filter passes over polygons
        // without a flag, so no query would find them.
        std::fill_n(m_polygons->flags, m_polygons->npolys, WALKABLE_POLYGON);

        dtNavMeshCreateParams params{};
        params.verts = m_polygons->verts;
        params.vertCount = m_polygons->nverts;
        params.polys = m_polygons->polys;
        params.polyAreas = m_polygons->areas;
        params.polyFlags = m_polygons->flags;
        params.polyCount = m_polygons->npolys;
        params.nvp = m_polygons->nvp;
        params.detailMeshes = m_detail->meshes;
        params.detailVerts = m_detail->verts;
        params.detailVertsCount = m_detail->nverts;
        params.detailTris = m_detail->tris;
        params.detailTriCount = m_detail->ntris;
        // Detour takes these three in world units, where Recast took cells.
        params.walkableHeight = m_settings.agentHeight;
        params.walkableRadius = m_settings.agentRadius;
        params.walkableClimb = 2.0f * m_settings.maxClimb;  // the edges of two tiles part a little on uneven ground
        params.tileX = m_tile.x;
        // Detour calls the second grid axis y; here it runs along z. The tile has to be looked up
        // by the same pair later.
        params.tileY = m_tile.z;
        params.cs = m_settings.cellSize;
        params.ch = m_settings.cellHeight;
        params.buildBvTree = true;
        // Recast has already taken the border off the polygon mesh's bounds, so these are the
        // tile's own square and not the larger voxel grid.
        rcVcopy(params.bmin, m_polygons->bmin);
        rcVcopy(params.bmax, m_polygons->bmax);

        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&params, &data, &size)) return {};
        // Detour allocated the block, so Detour's function frees it, even if copying it into the
        // vector throws.
        const std::unique_ptr<void, void (*)(void*)> owner(data, dtFree);
        return {data, data + size};
    }

    TileCoord m_tile;
    // A reference, so the settings have to outlive the builder.
    const NavigationSettings& m_settings;
    // False switches off Recast's logging and timers.
    rcContext m_context{false};
    RecastPtr<rcCompactHeightfield> m_floors{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    RecastPtr<rcPolyMesh> m_polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    RecastPtr<rcPolyMeshDetail> m_detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}

// With a tile size of 20 and a margin of 1, tile (1, -1) covers x from 19 to 41 and z from -21 to
// 1.
Bounds TileSurroundings(TileCoord tile, const NavigationSettings& settings) {
    const float size = settings.TileSize();
    const float margin = float(BorderInCells(settings)) * settings.cellSize;
    const Vec3 corner(float(tile.x) * size, 0.0f, float(tile.z) * size);
    return Bounds{corner - Vec3(margin, ANY_HEIGHT, margin), corner + Vec3(size + margin, ANY_HEIGHT, size + margin)};
}

std::vector<unsigned char> BuildNavigationTile(TileCoord tile, const NavigationSettings& settings,
                                               const TileScenery& scenery) {
    return TileBuilder(tile, settings).Build(scenery);
}

}
