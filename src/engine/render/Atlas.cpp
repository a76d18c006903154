/*
 * Paints sprites and glyphs on demand and packs them into shelves of one square texture. Each Of
 * method looks up a key and, if it is new, has the image made and passes it to Insert, which finds
 * a place, queues the pixels and returns the region. Entries are not dropped singly; Clear empties
 * everything, untaken uploads included, and puts the white point back.
 */
#include "engine/render/Atlas.h"

#include "engine/render/Font.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

constexpr float LARGEST_SPRITE = 768.0f;
constexpr int GLYPH_SHIFTS = 3;
constexpr int LARGEST_SHIFTED_GLYPH = 32;

}

AtlasRegion Atlas::Of(const Sprite& sprite, float scale) {
    // Sizes go up in steps of the root of two, so that a growing sprite is not painted anew each frame.
    const int step = int(std::ceil(2.0f * std::log2(Clamp(scale, 1.0f / 32.0f, 32.0f)) - 0.1f));
    // Steps run from -10 to 10, so the low byte keeps them apart below the sprite's id.
    const auto [entry, isNew] = m_sprites.try_emplace(uint64_t(sprite.InstanceId()) << 8 | uint8_t(step));
    if (isNew) {
        const Vec2 size = sprite.Size();
        // Caps the longer side; the sprite is then stretched when drawn.
        const float painted = std::min(std::exp2(float(step) / 2.0f), LARGEST_SPRITE / std::max(size.x, size.y));
        entry->second = Insert(sprite.Paint(glm::max(IVec2(glm::round(size * painted)), 1)), Rim::Repeated);
    }
    return entry->second;
}

const Atlas::Glyph& Atlas::Of(const Font& font, char32_t character, int pixelSize, float pen) {
    // A pen at 5.7 gives int(0.7 * 3) = 2, the copy shifted by two thirds of a pixel. Large glyphs
    // share one copy.
    const int shift = pixelSize > LARGEST_SHIFTED_GLYPH ? 0 : int(glm::fract(pen) * GLYPH_SHIFTS);
    const uint64_t key = uint64_t(character) << 32 | uint64_t(pixelSize << 8 | int(font.Style()) << 4 | shift);
    const auto [entry, isNew] = m_glyphs.try_emplace(key);
    if (isNew) {
        const auto [image, offset] = font.Rasterise(character, pixelSize, float(shift) / GLYPH_SHIFTS);
        // An empty image keeps its blank entry, so it takes no room and is not rasterised again.
        if (!image.IsEmpty()) entry->second = {Insert(image, Rim::Clear), offset, Vec2(image.Width(), image.Height())};
    }
    return entry->second;
}

void Atlas::Clear() {
    m_shelves.clear();
    m_sprites.clear();
    m_glyphs.clear();
    m_uploads.clear();
    m_overflowed = false;
    const Vec2 white = Insert(Bitmap(2, 2, {255, 255, 255, 255}), Rim::Repeated).At(Vec2(0.5f));
    m_solid = {white, white};
}

AtlasRegion Atlas::Insert(const Bitmap& image, Rim rim) {
    // The rim of one pixel keeps filtering from reaching into the neighbours.
    Bitmap padded(image.Width() + 2, image.Height() + 2);
    const int margin = rim == Rim::Clear ? 1 : 0;
    for (int y = margin; y < padded.Height() - margin; ++y)
        for (int x = margin; x < padded.Width() - margin; ++x)
            padded.At(x, y) = image.At(Clamp(x - 1, 0, image.Width() - 1), Clamp(y - 1, 0, image.Height() - 1));

    // Rounding up to a multiple of 8, such as 21 to 24, lets images of similar height share a
    // shelf.
    const int height = (padded.Height() + 7) / 8 * 8;
    auto shelf = std::ranges::find_if(
        m_shelves, [&](const Shelf& other) { return other.height == height && other.used + padded.Width() <= SIDE; });
    if (shelf == m_shelves.end()) {
        const int bottom = m_shelves.empty() ? 0 : m_shelves.back().bottom + m_shelves.back().height;
        if (bottom + height > SIDE) {
            m_overflowed = true;
            return {};
        }
        // Appends at the end, as the search failed, so back() stays the topmost shelf.
        shelf = m_shelves.insert(shelf, {bottom, height, 0});
    }

    const IVec2 corner(shelf->used, shelf->bottom);
    shelf->used += padded.Width();
    m_uploads.push_back({corner, std::move(padded)});
    // The region leaves out the rim.
    return {Vec2(corner + 1) / float(SIDE), Vec2(corner + 1 + IVec2(image.Width(), image.Height())) / float(SIDE)};
}

}
