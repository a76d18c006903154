#include "engine/render/gl/Meadow.h"

#include "engine/math/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/Noise.h"
#include "engine/render/Terrain.h"

namespace Engine {
namespace {

constexpr float BED_SIZE = 16.0f;
constexpr float REACH = 30.0f;
/// Beyond this a plant is a few pixels, and a bed shows every other one of its plants, a little larger: as many as
/// there are a bed's plants, it is tiny faces that make a rasteriser slow.
constexpr float THINNED_FROM = 12.0f;
constexpr float THINNED_GROWTH = 1.2f;
constexpr float KEPT_WITHIN = 2.0f * REACH;

float SideOf(const Terrain& terrain) {
    return float(terrain.Resolution() - 1) * terrain.CellSize();
}

/// Strews one bed, the same way every time.
class Sower {
public:
    Sower(const Terrain& terrain, const Bitmap& paths, int seed)
        : m_terrain(terrain), m_paths(paths), m_side(SideOf(terrain)), m_random(std::uint64_t(seed)) {}

    /// Of the plants, only every `oneIn`th is kept, `growth` times its size.
    void Sow(Vec2 corner, std::vector<GpuVertex>& vertices, int oneIn = 1, float growth = 1.0f) {
        m_oneIn = oneIn;
        m_growth = growth;
        int kind = 0;
        for (const GroundCover& cover : m_terrain.Look().cover) {
            ++kind;
            const int tries = cover.meshes.empty() ? 0 : int(cover.density * BED_SIZE * BED_SIZE + m_random.Value());
            for (int i = 0; i < tries; ++i) {
                Vec2 point = corner;
                point.x += m_random.Range(0.0f, BED_SIZE);
                point.y += m_random.Range(0.0f, BED_SIZE);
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

        const Pose pose{place, Euler(0.0f, m_random.Range(0.0f, 360.0f), 0.0f),
                        Vec3(m_random.Range(0.7f, 1.3f) * m_growth)};
        // The random stream is drawn on alike for the plants left out, so that those kept are where they are when all
        // are.
        if (m_planted++ % m_oneIn != 0) return;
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
    int m_oneIn = 1;
    float m_growth = 1.0f;
    int m_planted = 0;
};

}

void Meadow::Draw(Device& device, const View& view, const Terrain& terrain, const Bitmap& paths,
                  const Prepare& prepare) {
    const Vec3 origin = terrain.Owner().Position();
    const Vec2 eye(view.position.x - origin.x, view.position.z - origin.z);
    const auto distanceTo = [&](IVec2 cell) {
        return Length(eye - glm::clamp(eye, Vec2(cell) * BED_SIZE, Vec2(cell + 1) * BED_SIZE));
    };
    std::erase_if(m_beds, [&](const Bed& bed) { return distanceTo(bed.cell) > KEPT_WITHIN; });

    device.SetSurface(Surface::TwoSided);
    const int across = int(std::ceil(SideOf(terrain) / BED_SIZE));
    const IVec2 low = glm::max(IVec2((eye - REACH) / BED_SIZE), 0),
                high = glm::min(IVec2((eye + REACH) / BED_SIZE), across - 1);
    for (int z = low.y; z <= high.y; ++z) {
        for (int x = low.x; x <= high.x; ++x) {
            const IVec2 cell(x, z);
            if (distanceTo(cell) > REACH) continue;
            auto bed = std::ranges::find(m_beds, cell, &Bed::cell);
            if (bed == m_beds.end()) {
                const auto sow = [&](int, int level, auto& vertices) {
                    Sower sower(terrain, paths, z * across + x);
                    if (level == 0)
                        sower.Sow(Vec2(cell) * BED_SIZE, vertices);
                    else
                        sower.Sow(Vec2(cell) * BED_SIZE, vertices, 2, THINNED_GROWTH);
                };
                bed = m_beds.insert(bed, {cell, ChunkedMesh(device, 1, {THINNED_FROM, REACH}, sow)});
            }
            const Bounds& bounds = bed->plants.ChunkBounds().front();
            if (bounds.IsEmpty() || !view.Sees({bounds.min + origin, bounds.max + origin})) continue;
            prepare({bounds.min + origin, bounds.max + origin});
            bed->plants.Draw(device, view, REACH, origin);
        }
    }
}

}
