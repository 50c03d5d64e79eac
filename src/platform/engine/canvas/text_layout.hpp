#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/canvas/arrange.hpp"

namespace gw {

/// How a text is set. The comments name the layout's attributes.
struct TextFormat {
    enum class Align { Start, Center, End };

    /// `font-size`
    float fontSize = 44;
    /// `min-font-size`: how far `shrink` goes.
    float minFontSize = 26;
    /// `line-spacing`, in lines.
    float lineSpacing = 1;
    /// `align`: left, center or right.
    Align align = Align::Center;
    /// `valign`: top, center or bottom.
    Align verticalAlign = Align::Center;
    /// `wrap`
    bool wrap = true;
    /// `shrink`: a text that does not fit gets smaller, and at last ends in an ellipsis. Otherwise it overflows.
    bool shrink = true;

    bool operator==(const TextFormat&) const = default;
};

/// Characters set in a box. Places are from the box's top left corner, y up.
struct TextLayout {
    struct Letter {
        char32_t character;
        /// Which character of the text it stands for.
        int index;
        /// Its start on the baseline.
        Vec2 pen;
    };

    /// Each line ends in one more letter, a blank or the ellipsis, where its characters stop.
    std::vector<Letter> letters;
    float fontSize = 0;
    int lineCount = 0;
    /// Whether the end gave way to an ellipsis.
    bool isCut = false;
};

/// The size of a text at its full font size, wrapped at `maxWidth`.
Vec2 MeasureText(std::u32string_view text, const TextFormat& format, float maxWidth = Sizer::unlimited);
TextLayout LayOutText(std::u32string_view text, const TextFormat& format, Vec2 box);

}  // namespace gw
