/*
 * Colours the ground from noise, height and slope, and paints sand and paths into a square map
 * laid over the terrain. ColorAt tries snow, then rock, then grass. PathPainter fills its map in
 * steps, sand row by row and then path by path, because sand overwrites texels while paths blend
 * with what they find. PaintPaths runs all the steps at once. In the map, an alpha of one half
 * marks the edge of sand or path.
 */
#include "engine/render/TerrainLook.h"

#include "engine/render/Mesh.h"
#include "engine/render/Noise.h"
#include "engine/render/Terrain.h"

namespace Engine {
namespace {

constexpr int LARGEST_PAINT_MAP = 2048;
/// Alpha goes from 0 to 1 over twice this many metres across a path's edge.
constexpr float EDGE_REACH = 1.5f;

/// Lets the edges of sand, rock and snow wander, so that they don't follow the contours.
float Wander(Vec3 place) {
    return SmoothNoise(Vec2(place.x, place.z) / 14.0f, 5);
}

// Steep ground is rock at any height; `normal` must have unit length for the cosine to hold. At 40
// degrees the limit is a normal.y of about 0.77.
bool IsRock(const TerrainLook& look, Vec3 place, Vec3 normal) {
    return normal.y < std::cos(look.rockSlope * DEG_TO_RAD) || place.y + 7.0f * Wander(place) > look.rockAbove;
}

Color GrassColor(const TerrainLook& look, Vec2 point) {
    const float dryness = 0.35f + 0.55f * SmoothNoise(point / 33.0f, 1) + 0.2f * SmoothNoise(point / 9.0f, 2);
    Color color = Lerp(look.grass, look.dryGrass, dryness);
    // Each point is a disc of its own here, not joined to the next. At a width of 8, the tint is
    // full 2 m from the centre and gone at 4 m.
    for (const GroundStroke& tint : look.tints)
        for (const Vec2& center : tint.points)
            color =
                Lerp(color, tint.color, tint.color.a * InverseLerp(0.5f, 0.25f, Length(point - center) / tint.width));
    return color;
}

void PaintSand(Bitmap& map, float texel, const Terrain& terrain, IVec2 cell) {
    constexpr float ALPHA_PER_METRE_OF_HEIGHT = 1.2f;
    const TerrainLook& look = terrain.Look();
    // Only one corner of the cell is looked up, so a margin of one cell size keeps cells that
    // slope down from it into the sand.
    if (terrain.LocalPoint(cell.x, cell.y).y > look.sandBelow + terrain.CellSize()) return;

    const Vec3 origin = terrain.Owner().Position();
    // Both ends are cut off by the same sum, so neighbouring cells meet without gap or overlap:
    // with 2 m cells and 0.5 m texels, cell 3 fills texels 12 to 15.
    const IVec2 low(Vec2(cell) * terrain.CellSize() / texel);
    const IVec2 high = glm::min(IVec2(Vec2(cell + 1) * terrain.CellSize() / texel), map.Width());
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            const Vec3 place = Vec3(float(x) + 0.5f, 0.0f, float(y) + 0.5f) * texel;
            const float height = terrain.HeightAt(origin + place) - origin.y + 0.12f * Wander(place * 3.0f);
            // A quarter of a metre below the sand line gives 0.5 + 0.25 * 1.2 = 0.8.
            map.At(x, y) =
                Rgba8::From(look.sand.WithAlpha(0.5f + (look.sandBelow - height) * ALPHA_PER_METRE_OF_HEIGHT));
        }
    }
}

void PaintSegment(Bitmap& map, float texel, Vec2 from, Vec2 to, const GroundStroke& path) {
    const float reach = path.width / 2.0f + EDGE_REACH;
    const IVec2 low = glm::max(IVec2((glm::min(from, to) - reach) / texel), 0);
    const IVec2 high = glm::min(IVec2((glm::max(from, to) + reach) / texel), map.Width() - 1);
    const Vec2 run = to - from;
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 point = (Vec2(x, y) + 0.5f) * texel;
            // Clamping rounds the ends. The lower bound on the divisor lets a segment of no length
            // become a disc instead of dividing by zero.
            const Vec2 nearest =
                from + run * Clamp01(glm::dot(point - from, run) / std::max(glm::dot(run, run), 1e-6f));
            const float ragged = 0.3f * SmoothNoise(point / 2.6f, 3) + 0.12f * HashNoise(x, y);
            const float inside = path.width / 2.0f - Length(point - nearest) + ragged;
            const float wear = 1.0f + 0.035f * SmoothNoise(point / 1.3f, 4);

            Rgba8& pixel = map.At(x, y);
            // Without the raggedness, alpha is 0.5 at the edge, 0.75 at 0.75 m inside it and 0 at
            // 1.5 m outside.
            Rgba8 painted = Rgba8::From((path.color * wear).WithAlpha(0.5f + 0.5f * inside / EDGE_REACH));
            // The soft fringe must not recolour a texel that is already more opaque, such as the
            // sand beside it or the segment before. Inside the edge the new path wins, but keeps
            // the higher alpha, so that joints don't thin out.
            if (inside < 0.0f && painted.a < pixel.a) continue;
            painted.a = std::max(painted.a, pixel.a);
            pixel = painted;
        }
    }
}

}

Color TerrainLook::ColorAt(Vec3 place, Vec3 normal) const {
    // Level ground gets snow 6.6 m lower than a normal.y of 0.7 does, and a vertical face 15.4 m
    // higher.
    if (place.y + 6.0f * Wander(place) + 22.0f * (normal.y - 0.7f) > snowAbove) return snow;
    if (IsRock(*this, place, normal))
        return (rock * (0.95f + 0.07f * std::sin(place.y * 0.9f + 3.0f * Wander(place)))).WithAlpha(1.0f);
    return GrassColor(*this, {place.x, place.z}).WithAlpha(1.0f);
}

bool TerrainLook::IsGrass(Vec3 place, Vec3 normal) const {
    return !IsRock(*this, place, normal);
}

Bitmap TerrainLook::PaintPaths(const Terrain& terrain) const {
    PathPainter painter(terrain);
    while (!painter.PaintNext()) {
    }
    return std::move(painter).Take();
}

// The terrain must outlive the painter, which reads it again at each step. The texel size comes
// from the clamped count, so the map still spans the whole side: 2000 m at 2 per metre gives 2048
// texels of 0.98 m.
PathPainter::PathPainter(const Terrain& terrain) : m_terrain(&terrain) {
    const float side = terrain.Size().x;
    const int texels = Clamp(int(side * terrain.Look().pathTexelsPerMetre), 1, LARGEST_PAINT_MAP);
    m_map = Bitmap(texels, texels);
    m_texel = side / float(texels);
}

bool PathPainter::IsDone() const {
    return m_nextRow >= m_terrain->Resolution() - 1 && m_nextPath >= m_terrain->Look().paths.size();
}

// With 4 cells along a side and 2 paths, the sixth call paints the last path and returns true;
// further calls paint nothing.
bool PathPainter::PaintNext() {
    const int cells = m_terrain->Resolution() - 1;
    if (m_nextRow < cells) {
        for (int x = 0; x < cells; ++x) PaintSand(m_map, m_texel, *m_terrain, {x, m_nextRow});
        ++m_nextRow;
    } else if (m_nextPath < m_terrain->Look().paths.size()) {
        const GroundStroke& path = m_terrain->Look().paths[m_nextPath++];
        // The first point is paired with itself, so that a path of one point still paints its
        // disc.
        for (size_t i = 0; i < path.points.size(); ++i)
            PaintSegment(m_map, m_texel, path.points[i == 0 ? 0 : i - 1], path.points[i], path);
    }
    return IsDone();
}

void GroundStroke::Describe(Type<GroundStroke>& type) {
    type.Field("points", &GroundStroke::points);
    type.Field("width", &GroundStroke::width);
    type.Field("color", &GroundStroke::color);
}

void GroundCover::Describe(Type<GroundCover>& type) {
    type.Field("meshes", &GroundCover::meshes);
    type.Field("density", &GroundCover::density);
    type.Field("patchiness", &GroundCover::patchiness);
    type.Field("onPaths", &GroundCover::onPaths);
    type.Field("tinted", &GroundCover::tinted);
}

void TerrainLook::Describe(Type<TerrainLook>& type) {
    type.Field("grass", &TerrainLook::grass);
    type.Field("dryGrass", &TerrainLook::dryGrass);
    type.Field("sand", &TerrainLook::sand);
    type.Field("rock", &TerrainLook::rock);
    type.Field("snow", &TerrainLook::snow);
    type.Field("sandBelow", &TerrainLook::sandBelow);
    type.Field("rockAbove", &TerrainLook::rockAbove);
    type.Field("snowAbove", &TerrainLook::snowAbove);
    type.Field("rockSlope", &TerrainLook::rockSlope);
    type.Field("pathTexelsPerMetre", &TerrainLook::pathTexelsPerMetre);
    type.Field("tints", &TerrainLook::tints);
    type.Field("paths", &TerrainLook::paths);
    type.Field("cover", &TerrainLook::cover);
}

}
