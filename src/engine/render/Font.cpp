/*
 * Turns UTF-8 text into measured and rasterised glyphs through FreeType. TakeCharacter decodes one
 * character at a time, GlyphIndex picks its glyph, and Lookup caches the index with an advance in
 * ems, which the measuring methods scale by the wanted size. Rasterise takes the index from the
 * same cache and renders at a pixel size. Measuring and rasterising share one FreeType face, whose
 * single glyph slot is overwritten by each load.
 */
#include "engine/render/Font.h"

#include "engine/render/RenderWorld.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <bit>

namespace Engine {
namespace {

constexpr const char* FONT_FOLDER = "/usr/share/fonts/truetype/vollkorn/";
constexpr std::array FONT_FILES{"Vollkorn-Medium.ttf", "Vollkorn-Bold.ttf", "Vollkorn-MediumItalic.ttf"};
constexpr std::array DIGIT_NAMES{"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
constexpr char32_t REPLACEMENT = 0xFFFD;

unsigned GlyphIndex(FT_Face face, char32_t character) {
    // The typeface's usual digits hang like small letters, which reads badly in a column of figures.
    if (character >= '0' && character <= '9') {
        // Asks for the lining digit by glyph name: '7' looks up "seven.lf". Index 0 means that the
        // name is absent, and the ordinary digit serves.
        const std::string lining = std::string(DIGIT_NAMES[character - '0']) + ".lf";
        if (const unsigned index = FT_Get_Name_Index(face, lining.c_str())) return index;
    }
    const unsigned index = FT_Get_Char_Index(face, character < ' ' ? ' ' : character);
    return index != 0 ? index : FT_Get_Char_Index(face, '?');
}

}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = uint8_t(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the sequence length. None is plain ASCII, one is a
    // stray continuation byte, and more than four is no valid lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text, so decoding resumes with it.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 << 6 | 0x29 =
        // 0xE9.
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

const Font& Font::Get(FontStyle style) {
    return RenderWorld::Get().fonts.try_emplace(style, style).first->second;
}

Font::Font(FontStyle style) : m_style(style) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType did not start.");
    m_library.reset(library, FT_Done_FreeType);

    const std::string path = std::string(FONT_FOLDER) + FONT_FILES[size_t(style)];
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) throw std::runtime_error("Cannot read the font " + path);
    m_face.reset(face, FT_Done_Face);

    // Unscaled metrics are in font units, so dividing by the units per em gives a fraction that
    // fits every size.
    FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE);
    m_capHeight = float(face->glyph->metrics.horiBearingY) / face->units_per_EM;
}

float Font::Width(std::string_view text, float size) const {
    float width = 0.0f;
    while (!text.empty()) width += Advance(TakeCharacter(text), size);
    return width;
}

const Font::Glyph& Font::Lookup(char32_t character) const {
    // References to unordered_map entries survive rehashing, so a returned glyph stays valid as
    // others are added.
    const auto [entry, isNew] = m_glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (isNew) {
        glyph.index = GlyphIndex(m_face.get(), character);
        FT_Load_Glyph(m_face.get(), glyph.index, FT_LOAD_NO_SCALE);
        glyph.advance = float(m_face->glyph->metrics.horiAdvance) / m_face->units_per_EM;
    }
    return glyph;
}

Font::GlyphBitmap Font::Rasterise(char32_t character, int pixelSize, float shift) const {
    const unsigned index = Lookup(character).index;
    FT_Set_Pixel_Sizes(m_face.get(), 0, unsigned(pixelSize));
    if (FT_Load_Glyph(m_face.get(), index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};
    const FT_GlyphSlot slot = m_face->glyph;
    // FreeType counts outlines in 64ths of a pixel: a shift of 0.5 becomes 32.
    FT_Outline_Translate(&slot->outline, FT_Pos(shift * 64.0f), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) return {};

    const int width = int(slot->bitmap.width), height = int(slot->bitmap.rows);
    GlyphBitmap bitmap{Bitmap(width, height), {slot->bitmap_left, slot->bitmap_top - height}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows are flipped, since the image counts y from the bottom.
            const uint8_t cover = slot->bitmap.buffer[(height - 1 - y) * slot->bitmap.pitch + x];
            bitmap.image.At(x, y) = {cover, cover, cover, cover};
        }
    }
    return bitmap;
}

}
