#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace Engine {

class Font;

/// Text broken into lines and placed in a box. Points count from the box's bottom left; offsets are bytes of Shown().
class TextLayout {
public:
    struct Style {
        const Font* font = nullptr;
        float size = 0.0f;
        float lineSpacing = 1.0f;
        Vec2 alignment;  ///< 0..1 from the bottom left.
        bool rich = false;
        bool wrap = true;
        bool fit = false;  ///< Shrinks, then cuts, what the box cannot hold.
    };

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0.0f;
    };

    /// A stretch of one line in one colour.
    struct Run {
        std::string_view text;
        Vec2 pen;  ///< On the baseline.
        std::optional<Color> color;
    };

    TextLayout() = default;
    // The runs point into this object's own text.
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    void Set(std::string_view text, const Style& style, Vec2 box);

    /// Without markup, and as far as it fits.
    const std::string& Shown() const { return m_shown; }
    float FontSize() const { return m_style.size; }
    float LineHeight() const;
    const std::vector<Line>& Lines() const { return m_lines; }
    const std::vector<Run>& Runs() const { return m_runs; }
    /// Of all lines; a line break at the very end adds none.
    Vec2 Size() const;
    bool IsCut() const { return m_isCut; }

    /// The bottom of the caret that stands before that byte.
    Vec2 CaretPosition(std::size_t offset) const;
    std::size_t OffsetAt(Vec2 point) const;

private:
    struct ColorChange {
        std::size_t offset = 0;
        std::optional<Color> color;
    };

    void StripMarkup(std::string_view text);
    void BreakLines();
    bool Fits() const;
    void Cut();
    void MakeRuns();
    float Width(std::size_t begin, std::size_t end) const;
    Vec2 LineBottomLeft(std::size_t index) const;

    Style m_style;
    Vec2 m_box;
    std::string m_shown;
    std::vector<ColorChange> m_colors;
    std::vector<Line> m_lines;
    std::vector<Run> m_runs;
    bool m_isCut = false;
};

/// The start of the UTF-8 character before, or after, the one at `offset`; held within the text.
std::size_t PreviousCharacter(std::string_view text, std::size_t offset);
std::size_t NextCharacter(std::string_view text, std::size_t offset);

}
