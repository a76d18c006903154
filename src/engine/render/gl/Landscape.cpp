/*
 * Turns terrains and water surfaces into vertices and textures, a step at a time. For a terrain,
 * the path map is painted first and then square chunks of ground are meshed at three levels of
 * detail; the finished builder is moved into a GpuTerrain, which draws the chunks sorted by the
 * shadow lookups they need. For water, rows of cells are measured against the terrains beneath,
 * and buried cells are dropped. Both builders keep their progress between calls of Advance, which
 * is repeated until it returns true.
 */
#include "engine/render/gl/Landscape.h"

#include "engine/render/Noise.h"
#include "engine/render/Ocean.h"
#include "engine/render/Terrain.h"
#include "engine/render/gl/Shadows.h"

namespace Engine {
namespace {

constexpr int CHUNK_CELLS = 16;
constexpr float WATER_CELL_SIZE = 2.0f;

void AddFace(const TerrainLook& look, std::span<const Vec3, 3> face, std::vector<GpuVertex>& vertices) {
    const Vec3 center = (face[0] + face[1] + face[2]) / 3.0f;
    const Vec3 normal = Normalized(Cross(face[1] - face[0], face[2] - face[0]));
    const float variation = 0.03f * HashNoise(int(center.x * 4.0f), int(center.z * 4.0f));
    // Alpha carries the variation to the paths, which the shader lays on top.
    const Color color = (look.ColorAt(center, normal) * (1.0f + variation)).WithAlpha(0.5f + variation);
    for (const Vec3& corner : face) vertices.emplace_back(corner, color, normal);
}

/// Hangs a strip under a coarse chunk's edge, to hide the crack between it and a finer neighbour.
void AddSkirt(const Terrain& terrain, IVec2 from, IVec2 to, std::vector<GpuVertex>& vertices) {
    const Vec3 a = terrain.LocalPoint(from.x, from.y), b = terrain.LocalPoint(to.x, to.y);
    const IVec2 middle = (from + to) / 2;
    const Vec3 trueMiddle = terrain.LocalPoint(middle.x, middle.y);
    // One triangle reaches from the straight edge down to the true middle, so it is made only
    // where the ground dips below that edge. Ends at heights 2 and 4 with a middle at 2.5 get one;
    // with a middle at 3.5 they get none.
    if (trueMiddle.y > (a.y + b.y) / 2.0f) return;
    const Vec3 normal = terrain.NormalAt(terrain.Owner().Position() + trueMiddle);
    const Color color = terrain.Look().ColorAt(trueMiddle, normal).WithAlpha(0.5f);
    for (const Vec3& corner : {b, a, trueMiddle}) vertices.emplace_back(corner, color, normal);
}

void AddGroundChunk(const Terrain& terrain, IVec2 first, int step, std::vector<GpuVertex>& vertices) {
    const IVec2 end = glm::min(first + CHUNK_CELLS, terrain.Resolution() - 1);
    for (int z = first.y; z < end.y; z += step) {
        for (int x = first.x; x < end.x; x += step) {
            const std::array<Vec3, 6> corners = terrain.CellTriangles(x, z, step);
            AddFace(terrain.Look(), std::span(corners).first<3>(), vertices);
            AddFace(terrain.Look(), std::span(corners).last<3>(), vertices);
            if (step == 1) continue;
            if (z == first.y) AddSkirt(terrain, {x + step, z}, {x, z}, vertices);
            if (x == first.x) AddSkirt(terrain, {x, z}, {x, z + step}, vertices);
            if (z + step >= end.y) AddSkirt(terrain, {x, z + step}, {x + step, z + step}, vertices);
            if (x + step >= end.x) AddSkirt(terrain, {x + step, z + step}, {x + step, z}, vertices);
        }
    }
}

// The first terrain that spans the point sideways decides, whatever the point's height, since the
// y tested is the bounds' own. A negative depth means that the ground stands above the water.
float DepthAt(Vec3 point, std::span<const std::pair<const Terrain*, Bounds>> terrains) {
    for (const auto& [terrain, bounds] : terrains)
        if (bounds.Contains({point.x, bounds.min.y, point.z})) return point.y - terrain->HeightAt(point);
    return MAX_WATER_DEPTH;
}

}

GpuTerrain::Builder::Builder(const Terrain& terrain)
    : m_terrain(&terrain), m_paths(terrain),
      m_ground(
          [&] {
              // Rounds the cells up to whole chunks: 33 points make 32 cells and 31 / 16 + 1 = 2
              // chunks across, 34 points make 3. The mesher below must count alike, as it splits a
              // chunk's number into column and row.
              const int across = (terrain.Resolution() - 2) / CHUNK_CELLS + 1;
              return across * across;
          }(),
          {CHUNK_CELLS * terrain.CellSize() * 1.5f, CHUNK_CELLS * terrain.CellSize() * 4.0f, INFINITE},
          [&terrain](int chunk, int level, auto& vertices) {
              const int across = (terrain.Resolution() - 2) / CHUNK_CELLS + 1;
              AddGroundChunk(terrain, IVec2(chunk % across, chunk / across) * CHUNK_CELLS, 1 << level, vertices);
          }) {}

// The ground waits for the paths. IsDone is asked before Allows, so that a finished path map does
// not use up the budget's first step, which is granted even when time is out.
bool GpuTerrain::Builder::Advance(FrameBudget& budget) {
    while (!m_paths.IsDone() && budget.Allows()) m_paths.PaintNext();
    return m_paths.IsDone() && m_ground.Advance(budget);
}

GpuTerrain::GpuTerrain(Device& device, const Terrain& terrain)
    : GpuTerrain(device, [&] {
          Builder builder(terrain);
          FrameBudget all = FrameBudget::Unlimited();
          builder.Advance(all);
          return builder;
      }()) {}

GpuTerrain::GpuTerrain(Device& device, Builder&& builder)
    : m_side(builder.m_terrain->Size().x), m_paths(std::move(builder.m_paths).Take()),
      m_ground(device, std::move(builder.m_ground)) {
    m_pathTexture = GpuTexture({m_paths.Width(), m_paths.Height()}, GpuTexture::Format::Color);
    m_pathTexture.Write({0, 0}, m_paths);
}

void GpuTerrain::DrawGround(Device& device, const View& view, float maxDistance, const Terrain& terrain,
                            const Bounds& actorRegion, const ActorShade* shade) const {
    device.SetSurface(Surface::Solid);
    m_pathTexture.Bind(Unit::Picture);
    const auto lookupsOf = [&](const Bounds& chunk) {
        if (!shade) return Lookups::None;
        return actorRegion.Intersects(chunk) ? shade->For(chunk) : Lookups::Distant;
    };
    const Lookups all = shade ? Lookups::SceneryAndActors : Lookups::None;
    // Each pass draws just the chunks whose lookups match its own, so that the program changes by
    // pass and not by chunk. Without a shade, only the last pass finds any.
    for (const Lookups lookups : {Lookups::SceneryAndActors, Lookups::Scenery, Lookups::Distant, Lookups::None}) {
        device.Use(TERRAIN_SHADER, Shadows::TerrainOptions(lookups), Shadows::TerrainOptions(all));
        device.Set("amount", 1.0f / m_side);
        device.Set("tint", terrain.CustomMaterial() ? terrain.CustomMaterial()->GetColor() : Color{});
        m_ground.Draw(device, view, maxDistance, terrain.Owner().Position(),
                      [&](const Bounds& chunk) { return lookupsOf(chunk) == lookups; });
    }
}

// Cells are at most two units wide until the cap stretches them: 100 units make 50 cells, 400
// units make 128 cells of 3.125. The minimum of one keeps PlaceOf from dividing by zero.
WaterBuilder::WaterBuilder(const OceanGrid& water)
    : m_water(&water), m_cells(glm::clamp(IVec2(glm::ceil(water.size / WATER_CELL_SIZE)), 1, 128)) {}

Vec3 WaterBuilder::PlaceOf(IVec2 corner) const {
    const Vec2 point = (Vec2(corner) / Vec2(m_cells) - 0.5f) * m_water->size;
    return {point.x, 0.0f, point.y};
}

bool WaterBuilder::Advance(FrameBudget& budget) {
    const OceanGrid& water = *m_water;
    const Vec3 center = water.Owner().Position();
    const Bounds area = Bounds::FromCenter(center, {water.size.x, INFINITE, water.size.y});
    std::vector<std::pair<const Terrain*, Bounds>> terrains;
    for (const Terrain* terrain : Terrain::All())
        if (const Bounds bounds = terrain->WorldBounds(); bounds.max.x >= area.min.x && bounds.min.x <= area.max.x &&
                                                          bounds.max.z >= area.min.z && bounds.min.z <= area.max.z)
            terrains.emplace_back(terrain, bounds);

    // The depths along a row's two edges, each corner worked out once.
    const auto depthsAlong = [&](int z, std::vector<float>& depths) {
        depths.resize(size_t(m_cells.x) + 1);
        for (int x = 0; x <= m_cells.x; ++x) depths[size_t(x)] = DepthAt(center + PlaceOf({x, z}), terrains);
    };
    for (; m_nextRow < m_cells.y && budget.Allows(); ++m_nextRow) {
        const int z = m_nextRow;
        // Only the very first row measures its near edge; later rows get it through the swap, even
        // when Advance has returned in between.
        if (m_depths[1].empty()) depthsAlong(z, m_depths[1]);
        std::swap(m_depths[0], m_depths[1]);
        depthsAlong(z + 1, m_depths[1]);
        for (int x = 0; x < m_cells.x; ++x) {
            const std::array<IVec2, 4> square{{{x, z}, {x, z + 1}, {x + 1, z + 1}, {x + 1, z}}};
            float deepest = -INFINITE;
            for (const int corner : {0, 1, 2, 0, 2, 3}) {
                // Turning the corners by x + z flips the diagonal from cell to cell like a
                // chessboard: a sum of 0 splits along corners 0 and 2, a sum of 1 along 1 and 3.
                // The winding stays the same.
                const IVec2 point = square[size_t((corner + x + z) % 4)];
                const float depth = m_depths[size_t(point.y - z)][size_t(point.x)];
                deepest = std::max(deepest, depth);
                // Depth 0 is stored as 0.5 and MAX_WATER_DEPTH as 1; ground above the water gives
                // less than 0.5.
                m_vertices.emplace_back(PlaceOf(point), Color{}, UP, Vec2(0.5f + 0.5f * depth / MAX_WATER_DEPTH, 0.0f));
            }
            // Even the lowest corner of ground is above the water by more than the waves' height:
            // with waves of 0.5, a deepest of -0.6 is dropped and -0.4 is kept.
            if (deepest < -water.waveHeight) m_vertices.erase(m_vertices.end() - 6, m_vertices.end());
        }
    }
    return m_nextRow == m_cells.y;
}

}
