#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace Engine {

class Font;
class TextLayout;

/// Shows UTF-8 text, wrapped to its rectangle. Text that does not fit is set smaller, and cut short with an ellipsis
/// when that is not enough. With `richText`, <color=#RRGGBB> or #RRGGBBAA up to </color> colours a stretch.
class Text final : public Graphic, public ILayoutContent {
public:
    enum class Overflow { Fit, Spill };

    static void Describe(Type<Text>& type);
    Text();
    ~Text() override;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text);
    /// The number in decimal.
    void SetNumber(int number);
    float FontSize() const { return m_fontSize; }

    float PreferredLength(Axis axis) const override;
    /// The lines as they are set in the rectangle now.
    const TextLayout& Typeset() const;

    void Draw(DrawList& list, const Rect& rect, Color tint) const override;

private:
    struct Cache;

    const TextLayout& Typeset(Cache& cache, Vec2 box, bool fit) const;
    void Invalidate();

    std::string m_text;
    float m_fontSize = 21.0f;
    float m_lineSpacing = 1.0f;
    bool m_bold = false;
    bool m_richText = false;
    bool m_wrap = true;
    bool m_shadow = false;  ///< An edge that sets it off from anything behind: dark, or pale for dark text.
    Alignment m_alignment = Alignment::Left;
    Overflow m_overflow = Overflow::Fit;
    std::unique_ptr<Cache[]> m_caches;
};

}
