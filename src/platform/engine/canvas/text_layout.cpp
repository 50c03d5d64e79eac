/*
 * Breaks a text into lines and gives each character its place in a box. LineBreaker works in ems,
 * so its widths are computed once and hold at any font size; callers divide the room by the size
 * and multiply the results back. LayOutText breaks, shrinks and breaks again until the lines fit,
 * cuts what still does not, then places the letters line by line. MeasureText does a single break
 * at the full font size.
 */
#include "platform/engine/canvas/text_layout.hpp"

#include "platform/device/device.hpp"
#include "platform/engine/engine.hpp"

namespace gw {
namespace {

constexpr char32_t ellipsis = U'…';
/// In interface units: a text still fits the box that it was measured for after rounding.
constexpr float slack = 0.05f;
constexpr float shrinkStep = 0.96f;

/// The characters from `begin` up to `end`. Lengths are in ems.
struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
    // Set when no break place was found before the room ran out. Fits refuses such a line, so
    // shrinking goes on.
    bool splitsWord = false;
    bool endsInEllipsis = false;
};

/// Breaks one text into lines, at whatever font size.
class LineBreaker {
public:
    LineBreaker(std::u32string_view text, const TextFormat& format)
        : fonts(Engine::GetDevice().GetFonts()), text(text), format(format), pens(text.size() + 1, 0.0f) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const float kerning = i + 1 < text.size() ? fonts.Kerning(text[i], text[i + 1]) : 0;
            pens[i + 1] = pens[i] + (text[i] < U' ' ? 0 : fonts.Advance(text[i]) + kerning);
        }
    }

    // A difference of running sums: without kerning, advances of 0.5, 0.6 and 0.4 give pens 0,
    // 0.5, 1.1 and 1.5, so Width(1, 3) is 1.
    float Width(std::size_t begin, std::size_t end) const { return pens[end] - pens[begin]; }
    float LineStep() const { return fonts.LineHeight() * format.lineSpacing; }
    // Expects at least one line: the count is unsigned, and 0 would wrap around.
    float Height(std::size_t lines) const { return fonts.LineHeight() + static_cast<float>(lines - 1) * LineStep(); }
    /// From the top of a line to the baseline that centres its capitals.
    float Baseline() const { return (fonts.LineHeight() + fonts.CapHeight()) / 2; }

    /// Never fewer than one line.
    std::vector<Line> Break(float room) const {
        std::vector<Line> lines;
        // With `<=`, an empty text still gets a line, and so does the end of a text after a final
        // line feed. The step past text.size() ends the loop.
        for (std::size_t begin = 0; begin <= text.size();) {
            const Line& line = lines.emplace_back(LineFrom(begin, format.wrap ? room : Sizer::unlimited));
            // The blank or line feed at a break belongs to neither line. After a hyphen or inside
            // a split word, the next line starts right at line.end.
            const bool dropsBlank = line.end == text.size() || text[line.end] == U' ' || text[line.end] == U'\n';
            begin = line.end + (dropsBlank ? 1 : 0);
        }
        return lines;
    }

    /// One em is enough for a first line, since the rest of its height is air. At least 1.
    std::size_t LinesIn(float height) const {
        // With a line step of 1.2, a height of 3.5 ems holds 3 lines: 2.5 / 1.2 is just over 2,
        // plus the first.
        return static_cast<std::size_t>(std::max(0, SaturateToInt((height - 1) / LineStep()))) + 1;
    }

    bool Fits(const std::vector<Line>& lines, Vec2 room) const {
        return room.y >= 1 && lines.size() <= LinesIn(room.y) &&
               std::ranges::none_of(lines, [&](const Line& line) { return line.splitsWord || line.width > room.x; });
    }

    /// Drops what does not fit, and marks the places.
    void Cut(std::vector<Line>& lines, Vec2 room) const {
        if (const std::size_t most = LinesIn(room.y); lines.size() > most) {
            lines.resize(most);
            EndInEllipsis(lines.back(), room.x);
        }
        for (Line& line : lines) {
            if (line.width > room.x) EndInEllipsis(line, room.x);
        }
    }

private:
    Line LineFrom(std::size_t begin, float room) const {
        std::size_t lastBreak = begin;
        std::size_t end = begin;
        for (; end < text.size() && text[end] != U'\n'; ++end) {
            // A line keeps its first character even if that is too wide, or Break would not move
            // on.
            if (end == begin) continue;
            // A hyphen allows a break after it unless it starts a word, as in -5. At 1 em per
            // character and 7 ems of room, "well-known" becomes "well-" and "known".
            if (text[end] == U' ' || (text[end - 1] == U'-' && end > begin + 1 && text[end - 2] != U' '))
                lastBreak = end;
            if (Width(begin, end + 1) <= room) continue;
            if (lastBreak == begin) return {begin, end, Width(begin, end), true};
            return {begin, lastBreak, Width(begin, lastBreak)};
        }
        return {begin, end, Width(begin, end)};
    }

    void EndInEllipsis(Line& line, float room) const {
        const float mark = fonts.Advance(ellipsis);
        // Blanks before the mark go too: at 1 em per character and 4 ems of room, "ab cd" is cut
        // to "ab", 3 ems wide with its mark. In a very narrow room only the mark is left, and may
        // still stick out.
        while (line.end > line.begin && (Width(line.begin, line.end) + mark > room || text[line.end - 1] == U' ')) {
            --line.end;
        }
        line.width = Width(line.begin, line.end) + mark;
        line.endsInEllipsis = true;
    }

    device::Fonts& fonts;
    std::u32string_view text;
    const TextFormat& format;
    /// Where each character would start if all stood on one line.
    std::vector<float> pens;
};

float ShareBefore(TextFormat::Align align) {
    return align == TextFormat::Align::Start ? 0 : align == TextFormat::Align::End ? 1 : 0.5f;
}

}  // namespace

Vec2 MeasureText(std::u32string_view text, const TextFormat& format, float maxWidth) {
    const LineBreaker breaker(text, format);
    const std::vector<Line> lines = breaker.Break((maxWidth + slack) / format.fontSize);
    return Vec2{std::ranges::max(lines, {}, &Line::width).width, breaker.Height(lines.size())} * format.fontSize;
}

TextLayout LayOutText(std::u32string_view text, const TextFormat& format, Vec2 box) {
    const LineBreaker breaker(text, format);
    float size = format.fontSize;
    const auto room = [&] { return (box + slack) / size; };
    std::vector<Line> lines = breaker.Break(room().x);
    if (format.shrink) {
        // From 44 down to 26 this takes at most 13 tries: the last would give 25.88 and is raised
        // to 26. The bound of 1 ends the loop when minFontSize is 0.
        while (size > std::max(format.minFontSize, 1.0f) && !breaker.Fits(lines, room())) {
            size = std::max(size * shrinkStep, format.minFontSize);
            lines = breaker.Break(room().x);
        }
        breaker.Cut(lines, room());
    }

    TextLayout layout{.fontSize = size, .lineCount = static_cast<int>(lines.size())};
    layout.letters.reserve(text.size() + lines.size());
    const float spareHeight = box.y - breaker.Height(lines.size()) * size;
    float y = -spareHeight * ShareBefore(format.verticalAlign) - breaker.Baseline() * size;
    for (const Line& line : lines) {
        const float left = (box.x - line.width * size) * ShareBefore(format.align);
        for (std::size_t i = line.begin; i <= line.end; ++i) {
            // The extra letter has the index line.end, which is text.size() on an uncut last line.
            // Where a word was split, the next line's first letter has the same index.
            const char32_t character = i < line.end ? text[i] : line.endsInEllipsis ? ellipsis : U' ';
            layout.letters.push_back({character, static_cast<int>(i), {left + breaker.Width(line.begin, i) * size, y}});
        }
        layout.isCut |= line.endsInEllipsis;
        y -= breaker.LineStep() * size;
    }
    return layout;
}

}  // namespace gw
