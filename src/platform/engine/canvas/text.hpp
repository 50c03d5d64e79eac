#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/device/fonts.hpp"
#include "platform/engine/canvas/text_layout.hpp"
#include "platform/engine/render/visual.hpp"

namespace gw {

/// A stretch of literal text, in a colour of its own or in the text's.
struct TextRun {
    std::string text;
    std::optional<Color> color;
};

/// UTF-8 text in a rectangle, which it never leaves. Without a width or a height it takes what it needs. Tag: `text`.
class Text : public Visual, public Sizer {
public:
    static constexpr int allCharacters = -1;

    const TextFormat& Format() const { return format; }
    void SetFormat(const TextFormat& value);
    /// `outline`: its thickness at the full font size. `outline-color`.
    float Outline() const { return outline; }
    void SetOutline(float thickness) { GetObject()->Change(outline, thickness); }
    Color OutlineColor() const { return outlineColor; }
    void SetOutlineColor(Color value) { GetObject()->Change(outlineColor, value); }
    /// `markup`: SetText reads "<color=#rrggbb>...</color>". Never for what a player wrote: use SetRuns.
    bool IsMarkup() const { return markup; }
    void SetMarkup(bool value) { markup = value; }
    /// For a typewriter: only this many characters are drawn, each where it will stand in the end.
    int VisibleCharacters() const { return visibleCharacters; }
    void SetVisibleCharacters(int count) { GetObject()->Change(visibleCharacters, count); }

    /// `text`
    void SetText(std::string_view value);
    /// Shows runs one after another. Nothing in them is read as markup.
    void SetRuns(const std::vector<TextRun>& runs);
    /// As it was set, markup included.
    const std::string& GetText() const { return source; }
    /// As the player reads it.
    std::string PlainText() const;
    int CharacterCount() const { return static_cast<int>(characters.size()); }

    /// The size that it needs at its full font size, wrapped at `maxWidth`. Right at once, even while hidden.
    Vec2 PreferredSize(float maxWidth = unlimited) const { return MeasureText(characters, format, maxWidth); }
    /// The same for any literal text.
    static Vec2 Measure(std::string_view text, float fontSize, float maxWidth = unlimited);
    /// How it is set in its present rectangle.
    const TextLayout& Layout() const { return LayoutIn(GetObject()->Size()); }

    void Draw(device::DrawList& list, const Placement& placement) override;
    bool DrawsFromItsObject() const override { return true; }
    /// Around its letters as they are set in the rectangle, which they may overflow.
    std::optional<Rect> DrawnBounds(const Rect& rect) const override;

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    Flex GetFlex() const override { return Flex::Elastic; }

protected:
    void Configure(const Attributes& attributes) override;
    void OnCreate() override;

private:
    /// The colour of the characters before `end`, back to the previous span.
    struct Span {
        int end;
        std::optional<Color> color;
    };

    struct Glyph {
        device::GlyphQuad face;
        device::GlyphQuad rim;
        int index;
        std::optional<Color> color;
    };

    /// What a set of glyphs was made for.
    struct GlyphKey {
        float screenScale;
        float outline;
        int generation;

        bool operator==(const GlyphKey&) const = default;
    };

    /// Everything worked out from the characters and one format.
    struct Cache {
        TextFormat format;
        std::optional<float> width;
        /// A width, and the height at it.
        std::optional<Vec2> wrapped;
        std::optional<Vec2> box;
        TextLayout layout;
        std::optional<GlyphKey> glyphKey;
        std::vector<Glyph> glyphs;
    };

    void Show(const std::vector<TextRun>& runs);
    Cache& FreshCache() const;
    const TextLayout& LayoutIn(Vec2 box) const;
    const std::vector<Glyph>& GlyphsFor(Vec2 box, float screenScale) const;

    TextFormat format;
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    bool markup = false;
    int visibleCharacters = allCharacters;
    std::string source;
    std::u32string characters;
    std::vector<Span> spans;
    /// Unset after SetRuns; otherwise whether `source` was read as markup.
    std::optional<bool> readAsMarkup;
    mutable Cache cache;
};

}  // namespace gw
