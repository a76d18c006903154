/*
 * Answers questions about a square grid of heights and evens out the seams between neighbouring
 * terrains. Heights lie row by row along Z, and only the owner's position places them in the
 * world. CellTriangles decides how a cell is split, and FaceAt repeats that choice to find height
 * and normal. Code that changes heights raises m_revision, by which WorldBounds knows that its
 * stored box is stale.
 */
#include "engine/render/Terrain.h"

#include "engine/base/Log.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

void Terrain::Describe(Type<Terrain>& type) {
    type.Field("heights", &Terrain::m_heights);
    type.Field("cellSize", &Terrain::m_cellSize);
    type.Field("look", &Terrain::m_look);
    type.Field("customMaterial", &Terrain::m_customMaterial);
}

std::span<Terrain* const> Terrain::All() {
    // A view of the live list, to be used before a terrain is enabled or disabled.
    return RenderWorld::Get().terrains;
}

Bounds Terrain::WorldBounds() const {
    if (m_heights.empty()) return {};
    // Asked for each frame by the water and the culling; the heights change far more rarely.
    if (m_boundsRevision != m_revision) {
        const auto [lowest, highest] = std::ranges::minmax(m_heights);
        const float side = float(Resolution() - 1) * m_cellSize;
        m_localBounds = {Vec3(0.0f, lowest, 0.0f), Vec3(side, highest, side)};
        m_boundsRevision = m_revision;
    }
    // The position is added afresh, so a terrain that moves needs no new search.
    return {Owner().Position() + m_localBounds.min, Owner().Position() + m_localBounds.max};
}

Vec3 Terrain::LocalPoint(int x, int z) const {
    const int resolution = Resolution();
    // Coordinates past the rim give the rim, so a coarse step may overshoot. At resolution 3, x 1
    // and z 2 read height 7.
    x = Clamp(x, 0, resolution - 1);
    z = Clamp(z, 0, resolution - 1);
    return {float(x) * m_cellSize, m_heights[size_t(z) * size_t(resolution) + size_t(x)], float(z) * m_cellSize};
}

std::array<Vec3, 6> Terrain::CellTriangles(int x, int z, int step) const {
    const Vec3 a = LocalPoint(x, z), b = LocalPoint(x, z + step), c = LocalPoint(x + step, z + step),
               d = LocalPoint(x + step, z);
    // The diagonal alternates like a chessboard. With step 2, the cell at (2, 4) gives 6 / 2 = 3,
    // which is odd, so it is split from b to d.
    if ((x + z) / step % 2 == 0) return {a, b, c, a, c, d};
    return {a, b, d, b, c, d};
}

Ray Terrain::FaceAt(Vec3 point) const {
    const Vec3 local = point - Owner().Position();
    const Vec2 inCells = glm::clamp(Vec2(local.x, local.z) / m_cellSize, 0.0f, float(Resolution() - 1));
    // A point on the far rim belongs to the last cell: at resolution 5, 4.0 falls in cell 3, at
    // 1.0 within it.
    const IVec2 cell = glm::min(IVec2(inCells), Resolution() - 2);
    const Vec2 within = inCells - Vec2(cell);
    // Must agree with the diagonals of CellTriangles, or the height would come from the wrong
    // triangle.
    const bool inFirst = (cell.x + cell.y) % 2 == 0 ? within.y >= within.x : within.x + within.y <= 1.0f;

    const std::array<Vec3, 6> corners = CellTriangles(cell.x, cell.y);
    const Vec3* face = &corners[inFirst ? 0 : 3];
    const Vec3 normal = Normalized(Cross(face[1] - face[0], face[2] - face[0]));
    Vec3 onFace(inCells.x * m_cellSize, face[0].y, inCells.y * m_cellSize);
    // Slides the point vertically onto the plane. The normal's y cannot be zero, as the corners
    // span an area on the ground.
    onFace.y -= Dot(normal, onFace - face[0]) / normal.y;
    return {Owner().Position() + onFace, normal};
}

float Terrain::HeightAt(Vec3 point) const {
    return FaceAt(point).origin.y;
}

Vec3 Terrain::NormalAt(Vec3 point) const {
    return FaceAt(point).direction;
}

void Terrain::Stitch(Terrain* left, Terrain* top, Terrain* right, Terrain* bottom) {
    const int resolution = Resolution();
    // Each edge as the samples of this terrain and of the neighbour that meet there, from the first to the last.
    const auto join = [&](Terrain* other, int mine, int theirs, int step) {
        if (!other || other == this || other->Resolution() != resolution || other->m_cellSize != m_cellSize) return;
        bool changed = false;
        // Leaves out both end samples, where up to four terrains meet; JoinCorners handles those.
        for (int i = 1; i + 1 < resolution; ++i) {
            float& here = m_heights[size_t(std::ptrdiff_t{mine} + std::ptrdiff_t{i} * step)];
            float& there = other->m_heights[size_t(std::ptrdiff_t{theirs} + std::ptrdiff_t{i} * step)];
            if (here == there) continue;
            here = there = (here + there) / 2.0f;
            changed = true;
        }
        if (!changed) return;
        ++m_revision;
        ++other->m_revision;
    };
    const int last = resolution - 1;
    // Left and right edges are columns, a whole row apart per sample; bottom and top are rows,
    // with neighbouring samples.
    join(left, 0, last, resolution);
    join(right, last, 0, resolution);
    join(bottom, 0, last * resolution, 1);
    join(top, last * resolution, 0, 1);
}

void Terrain::JoinCorners(std::array<Terrain*, 4> around) {
    // The first terrain present sets the resolution and cell size; others that differ are left
    // out.
    const auto first = std::ranges::find_if(around, [](const Terrain* terrain) { return terrain != nullptr; });
    if (first == around.end()) return;
    const int resolution = (*first)->Resolution(), last = resolution - 1;
    const float cellSize = (*first)->m_cellSize;
    // Each one's corner at the point: the far corner of the first, the near one of the last.
    const std::array<int, 4> corners{last * resolution + last, last * resolution, last, 0};
    std::array<float*, 4> meeting{};
    float sum = 0.0f;
    int count = 0;
    for (size_t i = 0; i < around.size(); ++i) {
        Terrain* terrain = around[i];
        if (!terrain || terrain->Resolution() != resolution || terrain->m_cellSize != cellSize) continue;
        meeting[i] = &terrain->m_heights[size_t(corners[i])];
        sum += *meeting[i];
        ++count;
    }
    // Never divides by zero, since the first terrain matches itself. Heights 1 and 3 with two
    // places empty give 2.
    const float mean = sum / float(count);
    for (size_t i = 0; i < around.size(); ++i) {
        if (!meeting[i] || *meeting[i] == mean) continue;
        *meeting[i] = mean;
        ++around[i]->m_revision;
    }
}

void Terrain::OnEnable() {
    // Bad data becomes one flat cell before the terrain is listed, as FaceAt needs at least two
    // samples a side.
    if (Resolution() < 2 || size_t(Resolution()) * size_t(Resolution()) != m_heights.size() || m_cellSize <= 0.0f) {
        Log::Error(this, "A terrain needs a square of at least four heights, and a cell size above zero.");
        m_heights.assign(4, 0.0f);
        m_cellSize = 1.0f;
        ++m_revision;
    }
    RenderWorld::Get().terrains.Add(this);
}

void Terrain::OnDisable() {
    RenderWorld::Get().terrains.Remove(this);
}

}
