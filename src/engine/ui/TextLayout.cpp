/*
 * Turns a string into lines and coloured runs placed in a box. Set() strips the markup into plain
 * text and a list of colour changes, breaks lines, shrinks or cuts if asked, and builds the runs.
 * Lines and colour changes hold byte offsets into the stripped text. After Set() there is at least
 * one line, even for empty text; the caret queries index the lines unchecked and rely on that.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <utility>

#include "engine/render/Font.h"

namespace Engine {
namespace {

constexpr std::string_view OPEN_TAG = "<color=";
constexpr std::string_view CLOSE_TAG = "</color>";
constexpr std::string_view ELLIPSIS = "…";

// Six steps of 0.05 go down to 70 percent of the wanted size: 20 becomes 14 at the smallest.
constexpr int SHRINK_STEPS = 6;
constexpr float SHRINK_STEP = 0.05f;
/// A box made for a text's preferred size must hold it despite rounding.
constexpr float SLACK = 0.05f;
/// The share of a line's height that is blank, and so may lie outside the box.
constexpr float LEADING = 0.2f;

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// Takes a well-formed opening tag off the text.
std::optional<Color> TakeOpenTag(std::string_view& text) {
    const std::size_t close = text.starts_with(OPEN_TAG) ? text.find('>') : text.npos;
    if (close == text.npos) return {};
    const std::optional<Color> color = Color::Parse(text.substr(OPEN_TAG.size(), close - OPEN_TAG.size()));
    if (color) text.remove_prefix(close + 1);
    return color;
}

}

std::size_t PreviousCharacter(std::string_view text, std::size_t offset) {
    while (offset > 0 && IsContinuation(text[--offset])) {
    }
    return offset;
}

std::size_t NextCharacter(std::string_view text, std::size_t offset) {
    while (++offset < text.size() && IsContinuation(text[offset])) {
    }
    return std::min(offset, text.size());
}

void TextLayout::Set(std::string_view text, const Style& style, Vec2 box) {
    m_style = style;
    m_box = box;
    m_isCut = false;
    StripMarkup(text);
    BreakLines();
    for (int step = 1; style.fit && !Fits() && step <= SHRINK_STEPS; ++step) {
        // Counts from the requested size, so the steps do not compound. Advances change with the
        // size, so the lines are broken again.
        m_style.size = style.size * (1.0f - step * SHRINK_STEP);
        BreakLines();
    }
    if (style.fit && !Fits()) Cut();
    // The runs view the shown text, which Cut() rewrites, so they are made after it.
    MakeRuns();
}

float TextLayout::LineHeight() const {
    return m_style.font->LineHeight(m_style.size) * m_style.lineSpacing;
}

Vec2 TextLayout::Size() const {
    float width = 0.0f;
    for (const Line& line : m_lines) width = std::max(width, line.width);
    return {width, LineHeight() * static_cast<float>(m_lines.size() - m_shown.ends_with('\n'))};
}

Vec2 TextLayout::CaretPosition(std::size_t offset) const {
    std::size_t index = 0;
    while (index + 1 < m_lines.size() && m_lines[index + 1].begin <= offset) ++index;
    return LineBottomLeft(index) + Vec2(Width(m_lines[index].begin, std::min(offset, m_shown.size())), 0.0f);
}

std::size_t TextLayout::OffsetAt(Vec2 point) const {
    std::size_t index = 0;
    while (index + 1 < m_lines.size() && point.y < LineBottomLeft(index).y) ++index;

    float x = LineBottomLeft(index).x;
    std::size_t offset = m_lines[index].begin;
    while (offset < m_lines[index].end) {
        const std::size_t next = NextCharacter(m_shown, offset);
        const float width = Width(offset, next);
        if (point.x < x + width / 2.0f) break;
        x += width;
        offset = next;
    }
    return offset;
}

void TextLayout::StripMarkup(std::string_view text) {
    m_shown.clear();
    // The first entry covers the text from offset 0 without a colour, so back() has something to
    // return. A colour tag round the b of "abc" adds changes at 1 and 2, the second back to no
    // colour.
    m_colors.assign(1, {});
    std::vector<std::optional<Color>> outer;
    while (!text.empty()) {
        if (const auto color = m_style.rich ? TakeOpenTag(text) : std::nullopt) {
            outer.push_back(m_colors.back().color);
            m_colors.push_back({m_shown.size(), color});
        } else if (!outer.empty() && text.starts_with(CLOSE_TAG)) {
            text.remove_prefix(CLOSE_TAG.size());
            m_colors.push_back({m_shown.size(), outer.back()});
            outer.pop_back();
        } else {
            if (text.front() != '\r') m_shown += text.front();
            text.remove_prefix(1);
        }
    }
}

void TextLayout::BreakLines() {
    m_lines.clear();
    Line line;
    std::optional<Line> upToLastBlank;
    for (std::string_view rest = m_shown; !rest.empty();) {
        const char32_t character = TakeCharacter(rest);
        const std::size_t next = m_shown.size() - rest.size();
        const float advance = m_style.font->Advance(character, m_style.size);
        // A line takes its first character even if that is too wide; otherwise an empty line would
        // be put before it.
        const bool overflows = m_style.wrap && line.end > line.begin && line.width + advance > m_box.x + SLACK;

        if (character == '\n' || (overflows && character == ' ')) {
            m_lines.push_back(std::exchange(line, {next, next}));
            upToLastBlank.reset();
            continue;
        }
        if (overflows) {
            // A word longer than the line is split where it stands.
            m_lines.push_back(upToLastBlank.value_or(line));
            // With advances of 10 and a box of 40, the d of "ab cd" overflows: "ab" is stored, the
            // blank is skipped, and the new line starts as "c" before it takes the d.
            const std::size_t begin = upToLastBlank ? upToLastBlank->end + 1 : line.end;
            line = {begin, line.end, Width(begin, line.end)};
            upToLastBlank.reset();
        }
        if (character == ' ') upToLastBlank = line;
        line.end = next;
        line.width += advance;
    }
    m_lines.push_back(line);
}

bool TextLayout::Fits() const {
    const Vec2 size = Size();
    return size.x <= m_box.x + SLACK && size.y - LineHeight() * LEADING <= m_box.y;
}

void TextLayout::Cut() {
    // A box of 50 has room for 2.5 + 0.2 lines of 20, so two; at least one is kept, however low
    // the box.
    const auto room = static_cast<std::size_t>(std::max(m_box.y / LineHeight() + LEADING, 1.0f));
    const auto tooWide = std::ranges::find_if(m_lines, [&](const Line& line) { return line.width > m_box.x + SLACK; });
    const std::size_t kept = std::min({room, m_lines.size(), static_cast<std::size_t>(tooWide - m_lines.begin()) + 1});
    // A single line that is only too tall stays whole, as cutting it would not make it lower.
    if (kept == m_lines.size() && tooWide == m_lines.end()) return;

    m_lines.resize(kept);
    Line& last = m_lines.back();
    // Room for the ellipsis is claimed first, then whole characters go from the end; in a very
    // narrow box only the ellipsis remains.
    last.width += m_style.font->Width(ELLIPSIS, m_style.size);
    while (last.end > last.begin && last.width > m_box.x) {
        const std::size_t end = std::max(PreviousCharacter(m_shown, last.end), last.begin);
        last.width -= Width(end, last.end);
        last.end = end;
    }
    m_shown.resize(last.end);
    m_shown += ELLIPSIS;
    last.end = m_shown.size();
    m_isCut = true;
}

void TextLayout::MakeRuns() {
    m_runs.clear();
    // Extra line spacing is shared equally above and below the glyphs: font height 20, spacing 1.5
    // and ascent 16 put the baseline (30 + 20) / 2 - 16 = 9 above the line's bottom.
    const float baseline =
        (LineHeight() + m_style.font->LineHeight(m_style.size)) / 2.0f - m_style.font->Ascent(m_style.size);
    std::size_t change = 0;
    for (std::size_t index = 0; index < m_lines.size(); ++index) {
        Vec2 pen = LineBottomLeft(index) + Vec2(0.0f, baseline);
        for (std::size_t begin = m_lines[index].begin, end = 0; begin < m_lines[index].end; begin = end) {
            while (change + 1 < m_colors.size() && m_colors[change + 1].offset <= begin) ++change;
            end = std::min(m_lines[index].end,
                           change + 1 < m_colors.size() ? m_colors[change + 1].offset : m_shown.size());
            m_runs.push_back({std::string_view(m_shown).substr(begin, end - begin), pen, m_colors[change].color});
            pen.x += Width(begin, end);
        }
    }
}

float TextLayout::Width(std::size_t begin, std::size_t end) const {
    return m_style.font->Width(std::string_view(m_shown).substr(begin, end - begin), m_style.size);
}

Vec2 TextLayout::LineBottomLeft(std::size_t index) const {
    const float height = LineHeight() * static_cast<float>(m_lines.size() - m_shown.ends_with('\n'));
    // Heights count upwards. In a box of 100, two lines of 20 with alignment 0.5 have their top at
    // 40 + 60 * 0.5 = 70 and their bottoms at 50 and 30.
    const float top = height + (m_box.y - height) * m_style.alignment.y;
    return {(m_box.x - m_lines[index].width) * m_style.alignment.x, top - LineHeight() * static_cast<float>(index + 1)};
}

}
