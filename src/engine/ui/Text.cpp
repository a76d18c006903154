/*
 * Turns a string into placed runs of glyphs and draws them. Drawing and measuring both go through
 * the private Typeset(), which lays the text out again only if its box has changed or Invalidate()
 * has emptied the cache. SetText() itself only empties the caches and, on an active object, asks
 * for a layout pass.
 */
#include "engine/ui/Text.h"

#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UISystem.h"

namespace Engine {
namespace {

/// A text is set for three purposes, and each keeps its own result.
enum CacheIndex { SHOWN, FOR_WIDTH, FOR_HEIGHT, CACHE_COUNT };

constexpr float UNBOUNDED = 1e6f;
constexpr Vec2 SHADOW_OFFSETS[] = {{1.3f, -1.6f}, {-1.3f, -1.3f}, {1.1f, 1.0f}, {-1.1f, 1.0f}};

Color EdgeFor(Color ink) {
    // Pure blue weighs only 0.1 but has a channel at 1, so the second test gives it a dark edge
    // like other bright inks.
    const bool isDark = 0.2f * ink.r + 0.7f * ink.g + 0.1f * ink.b < 0.3f && std::max({ink.r, ink.g, ink.b}) < 0.9f;
    return isDark ? Color{1.0f, 0.95f, 1.0f, 0.55f * ink.a} : Color{0.04f, 0.03f, 0.05f, 0.75f * ink.a};
}

}

struct Text::Cache {
    std::optional<Vec2> box;
    TextLayout layout;
};

// Typeset() is const and still fills these, since a const unique_ptr does not make its elements
// const. A single shared entry would be laid out anew whenever measuring and drawing alternate
// with different boxes.
Text::Text() : m_caches(std::make_unique<Cache[]>(CACHE_COUNT)) {}
Text::~Text() = default;

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>();
    type.Field("text", &Text::m_text);
    type.Field("fontSize", &Text::m_fontSize);
    type.Field("lineSpacing", &Text::m_lineSpacing);
    type.Field("bold", &Text::m_bold);
    type.Field("richText", &Text::m_richText);
    type.Field("wrap", &Text::m_wrap);
    type.Field("shadow", &Text::m_shadow);
    type.Field("alignment", &Text::m_alignment);
    type.Field("overflow", &Text::m_overflow);
    type.Message("SetText", &Text::SetText);
}

void Text::SetText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    Invalidate();
}

void Text::SetNumber(int number) {
    SetText(std::to_string(number));
}

float Text::PreferredLength(Axis axis) const {
    // The width is measured without a practical limit; the height depends on the width that the
    // rectangle has now, so that has to be settled first.
    const float width = axis == AXIS_X ? UNBOUNDED : GetRect().Size().x;
    return Typeset(m_caches[axis == AXIS_X ? FOR_WIDTH : FOR_HEIGHT], {width, UNBOUNDED}, false).Size()[axis];
}

const TextLayout& Text::Typeset() const {
    return Typeset(m_caches[SHOWN], GetRect().Size(), m_overflow == Overflow::Fit);
}

void Text::Draw(DrawList& list, const Rect& rect, Color tint) const {
    const TextLayout& layout = Typeset(m_caches[SHOWN], rect.Size(), m_overflow == Overflow::Fit);
    const Font& font = Font::Get(m_bold ? FontStyle::Bold : FontStyle::Regular);
    for (const TextLayout::Run& run : layout.Runs()) {
        // A run's own colour replaces red, green and blue, but the alphas multiply: 0.5 in the tag
        // and 0.5 on the component give 0.25 before the tint.
        const Color color = (run.color ? run.color->WithAlpha(run.color->a * GetColor().a) : GetColor()) * tint;
        const auto add = [&](Vec2 offset, Color ink) {
            list.AddText(font, layout.FontSize(), rect.min + run.pen + offset, run.text, ink);
        };
        if (m_shadow)
            for (const Vec2& offset : SHADOW_OFFSETS) add(offset, EdgeFor(color));
        add({}, color);
    }
}

const TextLayout& Text::Typeset(Cache& cache, Vec2 box, bool fit) const {
    // A rectangle that only moves still changes its size by rounding.
    if (cache.box && Length(*cache.box - box) < 0.01f) return cache.layout;
    // The box is the whole key; a change to anything else that feeds the layout shows only after
    // Invalidate().
    cache.box = box;
    cache.layout.Set(m_text,
                     {.font = &Font::Get(m_bold ? FontStyle::Bold : FontStyle::Regular),
                      .size = m_fontSize,
                      .lineSpacing = m_lineSpacing,
                      .alignment = AlignmentPoint(m_alignment),
                      .rich = m_richText,
                      .wrap = m_wrap,
                      .fit = fit},
                     box);
    return cache.layout;
}

void Text::Invalidate() {
    for (int index = 0; index < CACHE_COUNT; ++index) m_caches[index].box.reset();
    if (Owner().IsActive()) UISystem::RequestLayout();
}

}
