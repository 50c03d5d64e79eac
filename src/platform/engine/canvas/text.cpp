/*
 * Turns a string or a list of runs into one decoded character sequence with colour spans, then
 * measures, lays out and draws it. New text arrives through Show, which empties the cache. The
 * cache refills on demand in layers: sizes for a format, a layout for one box, and glyphs for one
 * screen scale, outline and font generation. Spans and `visibleCharacters` count decoded
 * characters without markup tags, not bytes.
 */
#include "platform/engine/canvas/text.hpp"

#include <utility>

#include "platform/device/device.hpp"
#include "platform/device/utf8.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/layout/attributes.hpp"

namespace gw {
namespace {

constexpr std::string_view openTag = "<color=";
constexpr std::string_view closeTag = "</color>";

/// Tags nest. Anything that is not a sound tag stays as it is written.
std::vector<TextRun> ParseMarkup(std::string_view text) {
    // Starts with one uncoloured run, so `runs.back()` always exists. If only the b of abc is
    // tagged red, the runs are a plain, b red and c plain.
    std::vector<TextRun> runs(1);
    std::vector<std::optional<Color>> outer;
    while (!text.empty()) {
        const std::size_t close = text.starts_with(openTag) ? text.find('>') : std::string_view::npos;
        const auto opened = close == std::string_view::npos
                                ? std::nullopt
                                : Color::Parse(text.substr(openTag.size(), close - openTag.size()));
        if (opened) {
            // Remembers the colour around the tag, which the matching closing tag brings back. A
            // closing tag with nothing open falls through and is kept as text.
            outer.push_back(runs.back().color);
            runs.push_back({{}, opened});
            text.remove_prefix(close + 1);
        } else if (text.starts_with(closeTag) && !outer.empty()) {
            runs.push_back({{}, outer.back()});
            outer.pop_back();
            text.remove_prefix(closeTag.size());
        } else {
            // Goes byte by byte. A character of several bytes stays whole, because the tags are
            // plain ASCII and a run is decoded only when complete.
            runs.back().text += text.front();
            text.remove_prefix(1);
        }
    }
    return runs;
}

}  // namespace

void Text::Configure(const Attributes& attributes) {
    using Align = TextFormat::Align;
    Visual::Configure(attributes);
    GetObject()->SetSizer(this);
    ReadSizeLimits(attributes);
    // The outline's width is later divided by this size, so it has to be above zero.
    if (attributes.Read("font-size", format.fontSize) && format.fontSize <= 0) attributes.Reject("font-size");
    attributes.Read("min-font-size", format.minFontSize);
    attributes.Read("line-spacing", format.lineSpacing);
    attributes.Read("align", format.align, {{"left", Align::Start}, {"center", Align::Center}, {"right", Align::End}});
    attributes.Read("valign", format.verticalAlign,
                    {{"top", Align::Start}, {"center", Align::Center}, {"bottom", Align::End}});
    attributes.Read("wrap", format.wrap);
    attributes.Read("shrink", format.shrink);
    attributes.Read("outline", outline);
    attributes.Read("outline-color", outlineColor);
    attributes.Read("markup", markup);
    // Read after `markup`, which decides how SetText takes the string.
    if (std::string text; attributes.Read("text", text)) SetText(text);
}

void Text::OnCreate() {
    GetObject()->SetSizer(this);
    FitToContent(*GetObject());
}

void Text::SetText(std::string_view value) {
    // The same string is parsed again if `markup` has changed since. After SetRuns `readAsMarkup`
    // is unset and matches neither value, so the runs' colours are replaced even when the text is
    // equal.
    if (readAsMarkup == markup && value == source) return;
    readAsMarkup = markup;
    source = value;
    Show(markup ? ParseMarkup(source) : std::vector<TextRun>{{source}});
}

void Text::SetFormat(const TextFormat& value) {
    GetObject()->Change(format, value);
}

void Text::SetRuns(const std::vector<TextRun>& runs) {
    readAsMarkup.reset();
    Show(runs);
    // Has to follow Show, since PlainText encodes the characters that Show has just stored.
    source = PlainText();
}

void Text::Show(const std::vector<TextRun>& runs) {
    characters.clear();
    spans.clear();
    for (const TextRun& run : runs) {
        characters += utf8::Decode(run.text);
        // The count is taken after appending, so `end` is exclusive: runs of "ab" and "c" end at 2
        // and 3.
        spans.push_back({CharacterCount(), run.color});
    }
    // Drops sizes, layout and glyphs together, and must come before FitToContent, which would
    // otherwise measure from the old text.
    cache = {format};
    FitToContent(*GetObject());
    GetObject()->NoteChange();
}

std::string Text::PlainText() const {
    return utf8::Encode(characters);
}

Vec2 Text::Measure(std::string_view text, float fontSize, float maxWidth) {
    return MeasureText(utf8::Decode(text), {.fontSize = fontSize}, maxWidth);
}

float Text::ContentWidth() const {
    std::optional<float>& width = FreshCache().width;
    if (!width) width = PreferredSize(maxSize.x).x;
    return *width;
}

float Text::ContentHeight(float width) const {
    std::optional<Vec2>& wrapped = FreshCache().wrapped;
    // Remembers one width only; asking at another measures again and replaces it.
    if (!wrapped || wrapped->x != width) wrapped = Vec2{width, PreferredSize(width).y};
    return wrapped->y;
}

Text::Cache& Text::FreshCache() const {
    // Comparing the whole format here means that code which changes it needn't clear the cache
    // itself.
    if (cache.format != format) cache = {format};
    return cache;
}

const TextLayout& Text::LayoutIn(Vec2 box) const {
    // FreshCache has to be called before `cache` is touched directly, or a layout of an older
    // format could be returned.
    if (FreshCache().box != box) {
        cache.box = box;
        cache.layout = LayOutText(characters, format, box);
        // The glyphs hold positions from the old layout, so they must be made again.
        cache.glyphKey.reset();
    }
    return cache.layout;
}

const std::vector<Text::Glyph>& Text::GlyphsFor(Vec2 box, float screenScale) const {
    const TextLayout& layout = LayoutIn(box);
    device::Fonts& fonts = Engine::GetDevice().GetFonts();
    const GlyphKey key{screenScale, outline, fonts.Generation()};
    // Stores the new key and compares the old one in a single step. If they differ, the glyphs are
    // rebuilt below to match the key already stored.
    if (std::exchange(cache.glyphKey, key) == key) return cache.glyphs;

    // Asked for at the size on the screen, so as to be sharp there, and kept in the object's own units.
    const auto glyphOf = [&](const TextLayout::Letter& letter, float fattening) {
        // At font size 20 and a screen scale of 2, the glyph is asked for at 40 and its bounds are
        // halved again.
        device::GlyphQuad quad = fonts.Glyph(letter.character, layout.fontSize * screenScale, fattening * screenScale);
        quad.bounds = {letter.pen + quad.bounds.min / screenScale, letter.pen + quad.bounds.max / screenScale};
        return quad;
    };
    // The outline shrinks with the letters: 4 at a font size of 40 becomes 2 when the layout has
    // shrunk to 20.
    const float rim = outline * layout.fontSize / format.fontSize;
    cache.glyphs.clear();
    auto span = spans.begin();
    for (const TextLayout::Letter& letter : layout.letters) {
        // Spaces and control characters get no glyph but keep their index, so a typewriter still
        // counts them.
        if (letter.character <= U' ') continue;
        while (letter.index >= span->end && span + 1 != spans.end()) ++span;
        cache.glyphs.push_back(
            {glyphOf(letter, 0), rim > 0 ? glyphOf(letter, rim) : device::GlyphQuad{}, letter.index, span->color});
    }
    return cache.glyphs;
}

std::optional<Rect> Text::DrawnBounds(const Rect& rect) const {
    if (characters.empty() || GetColor().a <= 0) return drawsNothing;
    const TextLayout& layout = LayoutIn(rect.Size());
    Rect pens = drawsNothing;
    for (const TextLayout::Letter& letter : layout.letters) pens = Joined(pens, {letter.pen, letter.pen});
    // A glyph reaches about an em from its pen: three leave room for any face, and the outline goes round that.
    const float reach = 3 * layout.fontSize + outline * layout.fontSize / format.fontSize;
    // Pens are measured from the rectangle's top left corner, and y grows upwards.
    const Vec2 corner{rect.min.x, rect.max.y};
    return Rect{corner + pens.min - reach, corner + pens.max + reach};
}

void Text::Draw(device::DrawList& list, const Placement& placement) {
    if (characters.empty() || GetColor().a <= 0 || placement.toScreen.IsFlat()) return;
    // Only shrinking text is skipped by its rectangle. Other text may overflow it and show inside
    // the clip even when the rectangle doesn't.
    if (format.shrink && placement.clip && !placement.clip->Overlaps(placement.toScreen.Bounds(placement.rect))) return;

    Placement fromCorner = placement;
    fromCorner.toScreen.origin = placement.toScreen.Point({placement.rect.min.x, placement.rect.max.y});
    // The text's own alpha goes into the opacity, so it fades coloured runs too. Faces without a
    // colour of their own are therefore drawn with alpha 1 below, or it would count twice.
    fromCorner.opacity *= GetColor().a;
    std::span<const Glyph> glyphs = GlyphsFor(placement.rect.Size(), glm::length(placement.toScreen.y));
    if (visibleCharacters != allCharacters) {
        // Glyphs are in order of index, so this cuts at the first one not yet shown: a count of 5
        // keeps indexes 0 to 4.
        glyphs = {glyphs.begin(), std::ranges::lower_bound(glyphs, visibleCharacters, {}, &Glyph::index)};
    }
    const auto add = [&](const device::GlyphQuad& quad, Color tint) {
        fromCorner.AddQuad(list, quad.bounds, quad.texture, quad.uv, tint);
    };
    if (outline > 0) {
        // Fades ahead of the face, which it would otherwise darken from behind.
        const Color rimColor = outlineColor.WithAlpha(outlineColor.a * fromCorner.opacity);
        // All rims go down before any face, so that no letter's rim covers its neighbour.
        for (const Glyph& glyph : glyphs) add(glyph.rim, rimColor);
    }
    for (const Glyph& glyph : glyphs) add(glyph.face, glyph.color.value_or(GetColor().WithAlpha(1)));
}

}  // namespace gw
