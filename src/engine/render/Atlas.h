#pragma once

#include "engine/render/Bitmap.h"

#include <unordered_map>
#include <utility>

namespace Engine {

class Font;
class Sprite;

/// A corner of anything drawn from the atlas. Its colour is premultiplied.
struct AtlasVertex {
    Vec3 position;
    Rgba8 color;
    Vec2 uv;
};

inline void AppendQuad(std::vector<AtlasVertex>& vertices, const AtlasVertex& a, const AtlasVertex& b,
                       const AtlasVertex& c, const AtlasVertex& d) {
    vertices.insert(vertices.end(), {a, b, c, a, c, d});
}

/// A rectangle of a texture, in 0..1.
struct AtlasRegion {
    Vec2 low;
    Vec2 high;

    Vec2 At(Vec2 part) const { return glm::mix(low, high, part); }
};

/// Packs the glyphs and sprites in use into one texture, painting each at the size shown, so that a whole
/// screen is one draw call. It hands out regions at once and queues the pixels for whoever owns the texture.
class Atlas {
public:
    static constexpr int SIDE = 2048;

    struct Glyph {
        AtlasRegion region;
        Vec2 offset;  ///< From the pen to the bottom left, in pixels.
        Vec2 size;
    };
    struct Upload {
        IVec2 corner;
        Bitmap image;
    };

    Atlas() { Clear(); }

    /// A single white point.
    AtlasRegion Solid() const { return m_solid; }
    /// `scale` is the pixels wanted for one of the sprite's canvas units.
    AtlasRegion Of(const Sprite& sprite, float scale);
    /// `pen` is the pen's x in pixels; its fraction picks among a few shifted copies.
    const Glyph& Of(const Font& font, char32_t character, int pixelSize, float pen);

    /// Something did not fit and got an empty region. Clear(), and ask again for what is still in use.
    bool HasOverflowed() const { return m_overflowed; }
    void Clear();
    std::vector<Upload> TakeUploads() { return std::exchange(m_uploads, {}); }

private:
    enum class Rim { Clear, Repeated };
    AtlasRegion Insert(const Bitmap& image, Rim rim);

    struct Shelf {
        int bottom = 0;
        int height = 0;
        int used = 0;
    };
    std::vector<Shelf> m_shelves;
    std::unordered_map<uint64_t, AtlasRegion> m_sprites;
    std::unordered_map<uint64_t, Glyph> m_glyphs;
    std::vector<Upload> m_uploads;
    AtlasRegion m_solid;
    bool m_overflowed = false;
};

}
