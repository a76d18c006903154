#pragma once

#include "engine/render/Bitmap.h"

#include <memory>
#include <string_view>
#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Engine {

enum class FontStyle { Regular, Bold, Italic };

/// Takes the first character off UTF-8 text that is not empty. A damaged one gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);

/// One style of the game's typeface. Measures scale linearly with `size`, the height of an em in any unit,
/// so a layout holds at every resolution. None of it needs a graphics device.
class Font {
public:
    /// Loaded on first use; throws std::runtime_error when the typeface is not installed.
    static const Font& Get(FontStyle style = FontStyle::Regular);

    explicit Font(FontStyle style);

    /// From the top of a line down to its baseline. Capitals and digits come out centred in the line.
    float Ascent(float size) const { return size * (LINE_HEIGHT + m_capHeight) / 2.0f; }
    float LineHeight(float size) const { return size * LINE_HEIGHT; }
    /// A character that the typeface lacks measures and shows as a question mark.
    float Advance(char32_t character, float size) const { return Lookup(character).advance * size; }
    /// Of one line of UTF-8 text.
    float Width(std::string_view text, float size) const;

    struct GlyphBitmap {
        Bitmap image;  ///< White, premultiplied.
        IVec2 offset;  ///< From the pen on the baseline to the image's bottom left.
    };
    /// `shift` moves the glyph right by a part of a pixel.
    GlyphBitmap Rasterise(char32_t character, int pixelSize, float shift) const;
    FontStyle Style() const { return m_style; }

private:
    static constexpr float LINE_HEIGHT = 1.25f;

    struct Glyph {
        unsigned index = 0;
        float advance = 0.0f;
    };
    const Glyph& Lookup(char32_t character) const;

    FontStyle m_style;
    std::shared_ptr<FT_LibraryRec_> m_library;
    std::shared_ptr<FT_FaceRec_> m_face;
    float m_capHeight = 0.0f;
    mutable std::unordered_map<char32_t, Glyph> m_glyphs;
};

}
