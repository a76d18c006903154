#include "engine/render/gl/Landscape.h"

#include "engine/math/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/Noise.h"
#include "engine/render/Ocean.h"
#include "engine/render/Terrain.h"

namespace Engine {
namespace {

constexpr int CHUNK_CELLS = 16;
constexpr float COVER_CHUNK_SIZE = 16.0f;
constexpr float COVER_REACH = 30.0f;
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

/// Strews a terrain's ground cover, the same way every time.
class Sower {
public:
    Sower(const Terrain& terrain, const Bitmap& paths, float side) : m_terrain(terrain), m_paths(paths), m_side(side) {}

    void Sow(Vec2 corner, std::vector<GpuVertex>& vertices) {
        int kind = 0;
        for (const GroundCover& cover : m_terrain.Look().cover) {
            ++kind;
            const int tries =
                cover.meshes.empty() ? 0 : int(cover.density * COVER_CHUNK_SIZE * COVER_CHUNK_SIZE + m_random.Value());
            for (int i = 0; i < tries; ++i) {
                Vec2 point = corner;
                point.x += m_random.Range(0.0f, COVER_CHUNK_SIZE);
                point.y += m_random.Range(0.0f, COVER_CHUNK_SIZE);
                if (SmoothNoise(point / 9.0f, 100 + kind) * 0.5f + 0.5f >= cover.patchiness)
                    Plant(cover, point, vertices);
            }
        }
    }

private:
    bool Suits(const GroundCover& cover, Vec2 point) const {
        constexpr uint8_t CLEAR_OF_THE_VERGE = 100, WELL_ON_THE_PATH = 140;
        const IVec2 texel(point / m_side * float(m_paths.Width()));
        if (texel.x >= m_paths.Width() || texel.y >= m_paths.Height()) return false;
        const uint8_t paint = m_paths.At(texel.x, texel.y).a;
        return cover.onPaths ? paint > WELL_ON_THE_PATH : paint < CLEAR_OF_THE_VERGE;
    }

    void Plant(const GroundCover& cover, Vec2 point, std::vector<GpuVertex>& vertices) {
        if (!Suits(cover, point)) return;
        const Vec3 origin = m_terrain.Owner().Position();
        Vec3 place(point.x, 0.0f, point.y);
        const Vec3 normal = m_terrain.NormalAt(origin + place);
        place.y = m_terrain.HeightAt(origin + place) - origin.y;
        const Mesh* mesh = cover.meshes[m_random.Range(0, int(cover.meshes.size()))];
        if (!mesh || !m_terrain.Look().IsGrass(place, normal)) return;

        const Pose pose{place, Euler(0.0f, m_random.Range(0.0f, 360.0f), 0.0f), Vec3(m_random.Range(0.7f, 1.3f))};
        const Color tint = cover.tinted ? m_terrain.Look().ColorAt(place, normal) * TINT_GAIN : Color{};
        // Lit like the ground beneath, so that a meadow reads as one surface and not as specks.
        for (const MeshVertex& vertex : mesh->Geometry().vertices)
            vertices.emplace_back(pose.TransformPoint(vertex.position), (vertex.color * tint).WithAlpha(1.0f), normal,
                                  Vec2(vertex.glow, vertex.sway / MeshVertex::MAX_SWAY));
    }

    /// A tinted mesh that is 80% grey comes out in the ground's colour.
    static constexpr float TINT_GAIN = 1.25f;

    const Terrain& m_terrain;
    const Bitmap& m_paths;
    float m_side;
    RandomStream m_random;
};

float DepthAt(Vec3 point, std::span<const std::pair<const Terrain*, Bounds>> terrains) {
    for (const auto& [terrain, bounds] : terrains)
        if (bounds.Contains({point.x, bounds.min.y, point.z})) return point.y - terrain->HeightAt(point);
    return MAX_WATER_DEPTH;
}

}

GpuTerrain::GpuTerrain(Device& device, const Terrain& terrain) : m_side(terrain.Size().x) {
    const int across = (terrain.Resolution() - 2) / CHUNK_CELLS + 1;
    const float chunkSize = CHUNK_CELLS * terrain.CellSize();
    m_ground = ChunkedMesh(device, across * across, {chunkSize * 2.0f, chunkSize * 5.5f, INFINITE},
                           [&](int chunk, int level, auto& vertices) {
                               AddGroundChunk(terrain, IVec2(chunk % across, chunk / across) * CHUNK_CELLS, 1 << level,
                                              vertices);
                           });

    const Bitmap paths = terrain.Look().PaintPaths(terrain);
    m_paths = GpuTexture({paths.Width(), paths.Height()}, GpuTexture::Format::Color);
    m_paths.Write({0, 0}, paths);

    Sower sower(terrain, paths, m_side);
    const int beds = int(std::ceil(m_side / COVER_CHUNK_SIZE));
    m_cover = ChunkedMesh(device, beds * beds, {COVER_REACH}, [&](int chunk, int, auto& vertices) {
        sower.Sow(Vec2(chunk % beds, chunk / beds) * COVER_CHUNK_SIZE, vertices);
    });
}

void GpuTerrain::DrawGround(Device& device, const View& view, float maxDistance, const Terrain& terrain) const {
    device.SetSurface(Surface::Solid);
    device.Use(TERRAIN_SHADER);
    device.Set("amount", 1.0f / m_side);
    device.Set("tint", terrain.CustomMaterial() ? terrain.CustomMaterial()->GetColor() : Color{});
    m_paths.Bind(Unit::Picture);
    m_ground.Draw(device, view, maxDistance, terrain.Owner().Position());
}

void GpuTerrain::DrawCover(Device& device, const View& view, float maxDistance, const Terrain& terrain) const {
    device.SetSurface(Surface::TwoSided);
    m_cover.Draw(device, view, maxDistance, terrain.Owner().Position());
}

GpuMesh UploadWater(Device& device, const OceanGrid& water) {
    std::vector<std::pair<const Terrain*, Bounds>> terrains;
    for (const Terrain* terrain : Terrain::All()) terrains.emplace_back(terrain, terrain->WorldBounds());

    const IVec2 cells = glm::clamp(IVec2(glm::ceil(water.size / WATER_CELL_SIZE)), 1, 128);
    std::vector<GpuVertex> vertices;
    for (int z = 0; z < cells.y; ++z) {
        for (int x = 0; x < cells.x; ++x) {
            const std::array<IVec2, 4> square{{{x, z}, {x, z + 1}, {x + 1, z + 1}, {x + 1, z}}};
            float deepest = -INFINITE;
            for (const int corner : {0, 1, 2, 0, 2, 3}) {
                const Vec2 point = (Vec2(square[(corner + x + z) % 4]) / Vec2(cells) - 0.5f) * water.size;
                const Vec3 place(point.x, 0.0f, point.y);
                const float depth = DepthAt(water.Owner().Position() + place, terrains);
                deepest = std::max(deepest, depth);
                vertices.emplace_back(place, Color{}, UP, Vec2(0.5f + 0.5f * depth / MAX_WATER_DEPTH, 0.0f));
            }
            if (deepest < -water.waveHeight) vertices.erase(vertices.end() - 6, vertices.end());
        }
    }
    return device.Upload(vertices);
}

}
