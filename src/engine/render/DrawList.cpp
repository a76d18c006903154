/*
 * Turns rectangles, sprites and text into one vertex array, split into runs that share a clip and
 * a texture. Each Add method first calls UseTexture, directly or through UseSprite, which opens a
 * run if one is needed, and then appends vertices, mostly through AddQuad. The transform, fade and
 * clip stack are state that shapes later calls only, so they must be set before the adding. Reset
 * has to come first, since it lays down the screen-sized clip that the other methods read.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Font.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

constexpr int LARGEST_GLYPH = 192;
/// Above this, text is rasterised at every eighth size only, so that a growing title does not flood the atlas.
constexpr int LARGEST_EXACT_GLYPH = 56;

/// Along one axis of a sprite with a border: where its three bands end, on the screen and in the sprite.
struct Bands {
    Bands(float from, float to, float lowBorder, float highBorder, float spriteSize) {
        // Borders that do not fit shrink together: 20 + 20 in a width of 30 gives 0.75, so each
        // takes 15 and the middle band is empty. The small minimum avoids dividing by 0 without a
        // border.
        const float squeeze = std::min((to - from) / std::max(lowBorder + highBorder, 1e-6f), 1.0f);
        places = {from, from + lowBorder * squeeze, to - highBorder * squeeze, to};
        // The sprite's own bands are not squeezed: borders of 16 in a size of 64 give 0, 0.25,
        // 0.75, 1.
        parts = {0.0f, lowBorder / spriteSize, 1.0f - highBorder / spriteSize, 1.0f};
    }

    float PartAt(int band, float place) const {
        // The band must have some width on the screen; AddSprite skips empty ones before it asks.
        return Lerp(parts[band], parts[band + 1], InverseLerp(places[band], places[band + 1], place));
    }

    std::array<float, 4> places;
    std::array<float, 4> parts;
};

int RasterSize(float pixels) {
    const int size = Clamp(int(std::lround(pixels)), 1, LARGEST_GLYPH);
    // Rounds up to a multiple of 8, so 57 to 64 all give 64. The largest size is such a multiple
    // itself, so rounding cannot pass it.
    return size <= LARGEST_EXACT_GLYPH ? size : (size + 7) / 8 * 8;
}

}

void DrawList::Reset(IVec2 screenSize) {
    m_transform = {};
    m_fade = {};
    // The bottom clip is the whole screen; ScreenSize reads it, and PopClip never removes it.
    m_clips.assign(1, {Vec2(0.0f), Vec2(screenSize)});
    m_vertices.clear();
    m_runs.clear();
}

void DrawList::PushClip(const Rect& pixels) {
    const Vec2 min = glm::max(pixels.min, m_clips.back().min);
    // The upper corner is held at or above the lower one, so clips that do not meet give an empty
    // rectangle, not a negative one: 120..150 within 0..100 becomes 120..120.
    m_clips.push_back({min, glm::max(glm::min(pixels.max, m_clips.back().max), min)});
}

void DrawList::PopClip() {
    if (m_clips.size() > 1) m_clips.pop_back();
}

void DrawList::AddGradient(const Rect& box, Color bottom, Color top) {
    UseTexture(nullptr);
    AddQuad(m_transform, box, m_atlas.Solid(), Rgba8::Premultiplied(bottom), Rgba8::Premultiplied(top));
}

void DrawList::AddSprite(const Sprite* sprite, const Rect& box, Color color, const Rect& part) {
    if (color.a <= 0.0f) return;
    const Vec4 border = sprite ? sprite->Border() : Vec4(0.0f);
    const Vec2 native = sprite ? sprite->Size() : Vec2(1.0f);
    // A bordered sprite is asked for at its native size, because its corners keep that size
    // however far the box stretches.
    const AtlasRegion region = UseSprite(sprite, border == Vec4(0.0f) ? box.Size() : native);
    const Rgba8 tint = Rgba8::Premultiplied(color);

    // Cutting the box, not scaling it, makes a half-full bar show half of the sprite: with no
    // border, a box of 0..100 cut at 50 ends at 0.5 in the sprite.
    const Rect shown{glm::mix(box.min, box.max, part.min), glm::mix(box.min, box.max, part.max)};
    const Bands across(box.min.x, box.max.x, border.x, border.z, native.x);
    const Bands upward(box.min.y, box.max.y, border.y, border.w, native.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vec2 min = glm::max(shown.min, {across.places[column], upward.places[row]});
            const Vec2 max = glm::min(shown.max, {across.places[column + 1], upward.places[row + 1]});
            // Drops bands that are empty or outside the shown part. Without a border only the
            // middle cell is left, so the sprite costs one quad.
            if (min.x >= max.x || min.y >= max.y) continue;
            const AtlasRegion piece{region.At({across.PartAt(column, min.x), upward.PartAt(row, min.y)}),
                                    region.At({across.PartAt(column, max.x), upward.PartAt(row, max.y)})};
            AddQuad(m_transform, {min, max}, piece, tint, tint);
        }
    }
}

void DrawList::AddSpriteSlice(const Sprite* sprite, const Rect& box, Color color, float amount, bool clockwise) {
    // This comes before any vertex is added, since a new run starts at the current vertex count.
    const AtlasRegion region = UseSprite(sprite, box.Size());
    const auto vertexAt = [&](Vec2 part) {
        return AtlasVertex{
            {m_transform(glm::mix(box.min, box.max, part)), 0.0f}, Rgba8::Premultiplied(color), region.At(part)};
    };
    const auto rimAt = [&](float eighths) {
        const Vec2 hand(std::sin(eighths * PI / 4.0f) * (clockwise ? 1.0f : -1.0f), std::cos(eighths * PI / 4.0f));
        // Dividing by the larger component pushes the hand out to the box's edge. At 1 eighth it
        // meets the top right corner when clockwise, so no triangle has to bend around a corner.
        return vertexAt(0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y)));
    };
    // An amount of 0.3 gives 2.4 eighths: two full triangles and one from 2 to 2.4. An amount of 0
    // adds none.
    const float end = Clamp01(amount) * 8.0f;
    for (float eighth = 0.0f; eighth < end; ++eighth)
        m_vertices.insert(m_vertices.end(), {vertexAt(Vec2(0.5f)), rimAt(eighth), rimAt(std::min(eighth + 1.0f, end))});
}

float DrawList::AddText(const Font& font, float size, Vec2 pen, std::string_view text, Color color) {
    const float scale = Length(m_transform.yAxis);
    // Invisible text or text under a pixel high adds no vertices, but the caller still gets its
    // width.
    if (color.a <= 0.0f || size * scale < 1.0f) return font.Width(text, size);
    UseTexture(nullptr);

    const int pixelSize = RasterSize(size * scale);
    // Small text that is upright and evenly scaled is placed on whole pixels, one glyph pixel to
    // each screen pixel. Larger, turned or stretched text goes through the full transform.
    const bool isOnPixelGrid = pixelSize <= LARGEST_EXACT_GLYPH &&
                               Length(m_transform.xAxis - Vec2(scale, 0.0f)) < 0.01f * scale &&
                               m_transform.yAxis.y > 0.0f;
    const Rgba8 tint = Rgba8::Premultiplied(color);
    float width = 0.0f;
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        const Vec2 place = m_transform(pen + Vec2(width, 0.0f));
        const Atlas::Glyph& glyph = m_atlas.Of(font, character, pixelSize, isOnPixelGrid ? place.x : 0.0f);
        // Undoes the rounding of the raster size: a size of 60 at scale 1 is rasterised at 64, and
        // each glyph pixel then covers 0.9375 units.
        const float unit = size / float(pixelSize);
        const Transform2 toPixels = isOnPixelGrid
                                        ? Transform2{{std::floor(place.x), std::round(place.y)}}
                                        : Transform2{place, m_transform.xAxis * unit, m_transform.yAxis * unit};
        if (glyph.size.x > 0.0f) AddQuad(toPixels, {glyph.offset, glyph.offset + glyph.size}, glyph.region, tint, tint);
        // The pen advances by the exact size, not the rounded one, and also after a glyph without
        // a picture, such as a space.
        width += font.Advance(character, size);
    }
    return width;
}

AtlasRegion DrawList::UseSprite(const Sprite* sprite, Vec2 shownSize) {
    UseTexture(sprite ? sprite->GetTexture() : nullptr);
    if (!sprite) return m_atlas.Solid();
    if (sprite->GetTexture()) return {Vec2(0.0f), Vec2(1.0f)};
    // Pixels per sprite unit on each axis. The larger is used, so neither axis is rasterised too
    // coarsely: 32 by 32 shown at 64 by 32 asks for 2.
    const Vec2 scale = shownSize * Vec2(Length(m_transform.xAxis), Length(m_transform.yAxis)) / sprite->Size();
    return m_atlas.Of(*sprite, std::max(scale.x, scale.y));
}

void DrawList::UseTexture(const Texture* texture) {
    // A last run that got no vertices is dropped first, so the new state is compared with the last
    // run that drew something and can continue it.
    if (!m_runs.empty() && m_runs.back().first == int(m_vertices.size())) m_runs.pop_back();
    if (m_runs.empty() || m_runs.back().texture != texture || m_runs.back().clip != m_clips.back())
        m_runs.push_back({int(m_vertices.size()), m_clips.back(), texture});
}

void DrawList::AddQuad(const Transform2& transform, const Rect& box, const AtlasRegion& region, Rgba8 bottom,
                       Rgba8 top) {
    const auto mix = [](Rgba8 from, Rgba8 to, float t) {
        const auto channel = [t](uint8_t a, uint8_t b) { return uint8_t(std::lround(Lerp(float(a), float(b), t))); };
        return Rgba8{channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
    };
    const auto corner = [&](Vec2 part) {
        const Vec2 place = transform(glm::mix(box.min, box.max, part));
        Rgba8 color = part.y <= 0.0f ? bottom : part.y >= 1.0f ? top : mix(bottom, top, part.y);
        // Outside the edges `inside` is negative and clamps to 0, so the colour vanishes there.
        if (m_fade.width > 0.0f) {
            // The colour is premultiplied, so every channel fades alike.
            const float inside = std::min(place.y - m_fade.edges.min.y, m_fade.edges.max.y - place.y);
            color = mix({}, color, Clamp01(inside / m_fade.width));
        }
        return AtlasVertex{{place, 0.0f}, color, region.At(part)};
    };

    // Where the fade begins and ends, an upright quad is cut across, so that even a tall one fades evenly.
    std::array<float, 6> cuts{0.0f, 1.0f};
    std::size_t count = 2;
    const float low = transform(box.min).y, high = transform({box.min.x, box.max.y}).y;
    // Colours are set only at corners, so an uncut quad reaching past both edges would vanish
    // whole. A cut follows one screen height only while the x axis is level, and a quad without
    // height would divide by 0.
    if (m_fade.width > 0.0f && transform.xAxis.y == 0.0f && high != low) {
        const float edges[] = {m_fade.edges.min.y, m_fade.edges.min.y + m_fade.width, m_fade.edges.max.y - m_fade.width,
                               m_fade.edges.max.y};
        for (const float edge : edges) {
            const float cut = (edge - low) / (high - low);
            if (cut <= 0.0f || cut >= 1.0f) continue;
            // Inserts in ascending order. The 0 in front is below any cut, so the shift stops
            // before the array's start. A quad of 0..100 with edges 20..80 and width 10 gets 0,
            // 0.2, 0.3, 0.7, 0.8, 1: five strips.
            std::size_t at = count++;
            for (; cuts[at - 1] > cut; --at) cuts[at] = cuts[at - 1];
            cuts[at] = cut;
        }
    }
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const float from = cuts[i], to = cuts[i + 1];
        AppendQuad(m_vertices, corner({0, from}), corner({0, to}), corner({1, to}), corner({1, from}));
    }
}

}
