/*
 * Paints a map in the style of an old parchment and keeps the resulting sprite. GetSprite picks
 * the source: a terrain below the ground object if there is one, otherwise a survey that probes
 * the navigation mesh. Both painters sample the world at the centre of each texel and darken the
 * rim last. Their rows start at the south edge of the area, while PixelOf counts down from the
 * north edge.
 */
#include "game/ui/screens/MapPicture.h"

#include "engine/ai/Navigation.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/Terrain.h"
#include "engine/render/Texture.h"
#include "game/player/root/PlayerController.h"

#include <cmath>

namespace Velmorian {
namespace {

/// The index of a texel in a list of rows.
size_t Cell(IVec2 size, int x, int row) {
    // Rows lie one after another: in a picture 200 wide, x 5 of row 2 is at 405.
    return size_t(row) * size_t(size.x) + size_t(x);
}

// An old map's colours: everything is washed towards the parchment and drawn over in ink.
constexpr Color PARCHMENT{0.87f, 0.79f, 0.61f, 1.0f};
constexpr Color INK{0.27f, 0.19f, 0.12f, 1.0f};
constexpr Color WATER{0.43f, 0.58f, 0.64f, 1.0f};
constexpr Color DEEP_WATER{0.27f, 0.40f, 0.50f, 1.0f};
constexpr Color ROCK{0.50f, 0.44f, 0.35f, 1.0f};
constexpr float CONTOUR_METRES = 6.0f;
// Points from the ground towards the light, which stands in the north-west; a slope facing it gets
// the largest dot product.
const Vec3 SUNLIGHT = Normalized(Vec3(-0.6f, 0.9f, 0.5f));

Color Mix(const Color& a, const Color& b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

Color Shade(const Color& color, float light) {
    return Color{color.r * light, color.g * light, color.b * light, 1.0f};
}

/// Darkens the rim, as on a sheet that has been handled.
Color Weathered(const Color& color, Vec2 share) {
    // The share runs from 0 to 1 across the picture, so the shade fades out a twelfth of the way
    // in. At the very edge the factor is 0.82; at a share of 0.04 it is 0.82 + 0.18 * 0.48, about
    // 0.91.
    const float rim = std::min(std::min(share.x, 1.0f - share.x), std::min(share.y, 1.0f - share.y));
    return Shade(color, 0.82f + 0.18f * std::min(rim * 12.0f, 1.0f));
}

}

void MapPicture::Describe(Type<MapPicture>& type) {
    type.Field("ground", &MapPicture::m_ground);
    type.Field("area", &MapPicture::m_area);
    type.Field("pixelsPerMetre", &MapPicture::m_pixelsPerMetre);
    type.Field("waterLevel", &MapPicture::m_waterLevel);
    type.Field("floorHeight", &MapPicture::m_floorHeight);
    type.Field("detail", &MapPicture::m_detail);
}

// The default area of 100 by 100 metres at 2 pixels per metre gives 200 by 200. The lower bound of
// 1 keeps a tiny or empty area from yielding a size of zero.
Vec2 MapPicture::Size() const {
    return {std::max(1.0f, std::round((m_area.z - m_area.x) * m_pixelsPerMetre)),
            std::max(1.0f, std::round((m_area.w - m_area.y) * m_pixelsPerMetre))};
}

IVec2 MapPicture::Texels() const {
    return glm::max(IVec2(glm::round(Size() * m_detail)), IVec2(1));
}

// With the default area and scale, the place x -40, z 40 is at pixel (20, 20). Nothing is clamped,
// so a place outside the area gets a pixel outside the picture.
Vec2 MapPicture::PixelOf(Vec3 place) const {
    return {(place.x - m_area.x) * m_pixelsPerMetre, (m_area.w - place.z) * m_pixelsPerMetre};
}

Sprite* MapPicture::GetSprite() {
    if (m_sprite) return m_sprite;
    const Terrain* terrain = m_ground ? m_ground->GetComponentInChildren<Terrain>() : nullptr;
    // Returning before m_sprite is set lets a later call try again once there is a mesh. After a
    // success nothing is painted anew, so a survey keeps showing what could be reached from where
    // the player stood at that first call.
    if (!terrain && !Navigation::HasAnyMesh()) return nullptr;
    Texture& texture = Texture::Create(terrain ? PaintTerrain(*terrain) : PaintSurvey());
    m_texture = &texture;
    m_sprite = &Sprite::Create(texture);
    return m_sprite;
}

Bitmap MapPicture::PaintTerrain(const Terrain& terrain) const {
    const IVec2 size = Texels();
    const Vec3 corner = terrain.Owner().Position();
    const Bitmap paths = terrain.Look().PaintPaths(terrain);
    // Samples sit on the corners of cells, so 129 of them span 128 cells.
    const float side = float(terrain.Resolution() - 1) * terrain.CellSize();
    // Metres for each painted texel, detail included: 100 metres over 400 texels give 0.25.
    const float metresPerPixel = (m_area.z - m_area.x) / float(size.x);

    // All heights are taken before any painting, because the contour test looks at neighbours that
    // come later in the loops.
    std::vector<float> heights(size_t(size.x) * size_t(size.y));
    const auto placeOf = [&](int x, int row) {
        return Vec3(m_area.x + (float(x) + 0.5f) * metresPerPixel, 0.0f,
                    m_area.y + (float(row) + 0.5f) * metresPerPixel);
    };
    for (int row = 0; row < size.y; ++row)
        for (int x = 0; x < size.x; ++x) heights[Cell(size, x, row)] = terrain.HeightAt(placeOf(x, row));

    Bitmap picture(size.x, size.y);
    for (int row = 0; row < size.y; ++row) {
        for (int x = 0; x < size.x; ++x) {
            const Vec3 place = placeOf(x, row) + Vec3(0.0f, heights[Cell(size, x, row)], 0.0f);
            const Vec3 normal = terrain.NormalAt(place);
            Color color;
            // With the default level of minus infinity no place is below it, so there is no water.
            // Otherwise the colour deepens over 6 metres: 3 metres down is an even mix.
            if (place.y < m_waterLevel) {
                color = Mix(WATER, DEEP_WATER, std::min((m_waterLevel - place.y) / 6.0f, 1.0f));
            } else {
                color = terrain.Look().ColorAt(place - corner, normal);
                // Scales metres from the terrain's corner to texels of the path picture; the clamp
                // below keeps places on or beyond the terrain's edge within it.
                const Vec2 onPaths = Vec2(place.x - corner.x, place.z - corner.z) / side * float(paths.Width());
                const IVec2 texel = glm::clamp(IVec2(onPaths), IVec2(0), IVec2(paths.Width() - 1, paths.Height() - 1));
                // The test for emptiness comes first, so that an empty path picture is never read.
                if (!paths.IsEmpty() && paths.At(texel.x, texel.y).a > 127) {
                    const Rgba8 path = paths.At(texel.x, texel.y);
                    color = Color{path.r / 255.0f, path.g / 255.0f, path.b / 255.0f, 1.0f};
                }
                // Paths are washed and lit like the ground around them. The light factor runs from
                // 0.72 on slopes turned away from the sun to 1.10 on those facing it.
                color = Shade(Mix(color, PARCHMENT, 0.45f), 0.72f + 0.38f * std::max(Dot(normal, SUNLIGHT), 0.0f));
            }
            // A contour wherever a neighbour lies in another band of height.
            const float band = std::floor(place.y / CONTOUR_METRES);
            // Heights of 5.9 and 6.1 metres fall in bands 0 and 1 and draw a line. Looking only at
            // the next column and the next row marks one side of each step, which keeps the line
            // thin.
            const bool onContour =
                (x + 1 < size.x && std::floor(heights[Cell(size, x + 1, row)] / CONTOUR_METRES) != band) ||
                (row + 1 < size.y && std::floor(heights[Cell(size, x, row + 1)] / CONTOUR_METRES) != band);
            if (onContour && place.y >= m_waterLevel) color = Mix(color, INK, 0.28f);
            picture.At(x, row) = Rgba8::From(
                Weathered(color, Vec2((float(x) + 0.5f) / float(size.x), (float(row) + 0.5f) / float(size.y))));
        }
    }
    return picture;
}

// A flood fill from the player's texel. Without a player, or when he stands outside the area or on
// a texel that is not walkable, the grid stays as it was and all of the mesh is drawn.
void MapPicture::KeepWhatTheHeroCanReach(std::vector<bool>& walkable, IVec2 size, float metresPerPixel) const {
    // Navigation also covers floors that no door leads to, such as the rock between vaults.
    const PlayerController* player = PlayerController::GetInstance();
    if (!player) return;
    const Vec3 place = player->Owner().Position();
    const IVec2 start(int((place.x - m_area.x) / metresPerPixel), int((place.z - m_area.y) / metresPerPixel));
    if (start.x < 0 || start.y < 0 || start.x >= size.x || start.y >= size.y || !walkable[Cell(size, start.x, start.y)])
        return;
    std::vector<bool> reached(walkable.size());
    std::vector<IVec2> open{start};
    reached[Cell(size, start.x, start.y)] = true;
    while (!open.empty()) {
        const IVec2 texel = open.back();
        open.pop_back();
        // Only sides join: two floors that touch at a corner count as separate.
        for (const IVec2& step : {IVec2(1, 0), IVec2(-1, 0), IVec2(0, 1), IVec2(0, -1)}) {
            const IVec2 next = texel + step;
            if (next.x < 0 || next.y < 0 || next.x >= size.x || next.y >= size.y) continue;
            const size_t index = Cell(size, next.x, next.y);
            if (!walkable[index] || reached[index]) continue;
            // Marked when pushed rather than when popped, so no texel enters the list twice.
            reached[index] = true;
            open.push_back(next);
        }
    }
    walkable = std::move(reached);
}

Bitmap MapPicture::PaintSurvey() const {
    const IVec2 size = Texels();
    const float metresPerPixel = (m_area.z - m_area.x) / float(size.x);
    std::vector<bool> walkable(size_t(size.x) * size_t(size.y));
    for (int row = 0; row < size.y; ++row)
        for (int x = 0; x < size.x; ++x)
            walkable[Cell(size, x, row)] =
                Navigation::IsOnMesh({m_area.x + (float(x) + 0.5f) * metresPerPixel, m_floorHeight,
                                      m_area.y + (float(row) + 0.5f) * metresPerPixel},
                                     1.5f);
    // Must come before painting, so that floors out of reach are drawn as rock.
    KeepWhatTheHeroCanReach(walkable, size, metresPerPixel);
    // Anything beyond the picture counts as rock, which lets the search for nearby floor run over
    // the edges.
    const auto isWalkable = [&](int x, int row) {
        return x >= 0 && row >= 0 && x < size.x && row < size.y && walkable[Cell(size, x, row)];
    };

    Bitmap picture(size.x, size.y);
    // The ink line is about 0.6 metres wide, and at least one texel: at 0.25 metres per texel, 2.4
    // rounds to 2.
    const int reach = std::max(1, int(std::round(0.6f / metresPerPixel)));
    for (int row = 0; row < size.y; ++row) {
        for (int x = 0; x < size.x; ++x) {
            Color color = Mix(PARCHMENT, Color{1, 1, 1, 1}, 0.12f);
            if (!isWalkable(x, row)) {
                // Rock is hatched, and inked where it meets the floor.
                bool nearFloor = false;
                for (int dy = -reach; dy <= reach && !nearFloor; ++dy)
                    for (int dx = -reach; dx <= reach && !nearFloor; ++dx) nearFloor = isWalkable(x + dx, row + dy);
                // Every sixth diagonal is a darker stroke: x 2 in row 4 sums to 6 and is on one, x
                // 3 is not.
                const bool hatch = (x + row) % 6 < 1;
                color = nearFloor ? INK : Mix(ROCK, PARCHMENT, hatch ? 0.15f : 0.45f);
            }
            picture.At(x, row) = Rgba8::From(
                Weathered(color, Vec2((float(x) + 0.5f) / float(size.x), (float(row) + 0.5f) / float(size.y))));
        }
    }
    return picture;
}

}
