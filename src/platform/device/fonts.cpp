/*
 * Turns characters into textured quads and measures them, opening font files as they are needed. A
 * glyph's size is rounded to a bucket and looked up in a cache; on a miss, the first face that has
 * the character rasterises it and the image is packed into the current one of two pages. When that
 * page is full, the generation rises, the other page is emptied and takes over, and the cache is
 * dropped. Metrics are cached apart from this, in ems.
 */
#include "platform/device/fonts.hpp"

#include "platform/device/glyph_page.hpp"
#include "platform/device/typeface.hpp"

namespace gw::device {
namespace {

constexpr std::array fallbackFiles{"NotoSans-Bold.ttf", "NotoSansSymbols-Bold.ttf"};
constexpr int smallestEmPixels = 6;
constexpr int largestEmPixels = 320;
constexpr float outlineStepsPerPixel = 4;

/// The size to rasterise at. Steps widen with the size, so that a growing text does not flood the atlas.
int Bucket(float emPixels) {
    const int pixels = static_cast<int>(std::clamp<float>(emPixels + 0.5f, smallestEmPixels, largestEmPixels));
    // Rounds up, so that below the upper limit a glyph is shrunk when drawn, not enlarged. For
    // example, 50.2 becomes 50 and then 52 in steps of 4, and 130 becomes 160 in steps of 32.
    const int step = pixels <= 32 ? 1 : pixels <= 64 ? 4 : pixels <= 128 ? 8 : 32;
    return (pixels + step - 1) / step * step;
}

}  // namespace

struct Fonts::State {
    State(std::filesystem::path folder, Renderer& renderer)
        : folder(std::move(folder)), pages{GlyphPage(renderer), GlyphPage(renderer)} {}

    Typeface& Primary() {
        if (!primary) primary.emplace(folder / "RobotoCondensed-Bold.ttf");
        return *primary;
    }

    // Tries the faces in order and opens a fallback only when those before it lack the character.
    // If none has it, the primary face answers for it.
    Typeface& FaceOf(char32_t character) {
        if (Primary().Has(character)) return *primary;
        for (std::size_t i = 0; i < fallbackFiles.size(); ++i) {
            if (!fallbacks[i]) fallbacks[i].emplace(folder / fallbackFiles[i]);
            if (fallbacks[i]->Has(character)) return *fallbacks[i];
        }
        return *primary;
    }

    GlyphPage& Page() { return pages[generation % pages.size()]; }

    void StartAfresh() {
        // The generation goes up first, because Page() picks the page by it: what is cleared is
        // the page about to be used, not the one just filled.
        ++generation;
        Page().Clear(PageHeight());
        glyphs.clear();
    }

    /// Glyphs are as many pixels high as the window is dense, and so are the pages that they are packed into: at half
    /// the game's size, half a page holds what a whole one holds at full size, twice over.
    int PageHeight() const {
        constexpr int step = 64;
        // Rounded up to a multiple of 64, so that small changes of density often keep the height
        // and with it the texture. A density of 0.3 gives 614.4, which becomes 640.
        const int height =
            static_cast<int>(std::ceil(static_cast<float>(GlyphPage::side) * pixelDensity / step)) * step;
        return std::clamp(height, 4 * step, GlyphPage::side);
    }

    /// Its bounds are in ems.
    GlyphQuad Rasterize(char32_t character, float emPixels, float outlinePixels) {
        const auto glyph = FaceOf(character).Rasterize(character, emPixels, outlinePixels);
        if (!glyph) return {};
        auto uv = Page().Add(glyph->image);
        // A full page is worth one more try on the emptied one. An image that does not fit even
        // there gives an empty quad.
        if (!uv) {
            StartAfresh();
            uv = Page().Add(glyph->image);
        }
        if (!uv) return {};
        // With the top left at (2, 30) and an image of 20 x 34, the bottom left is (2, -4). At 40
        // pixels to the em the bounds run from (0.05, -0.1) to (0.55, 0.75).
        const Vec2 bottomLeft = Vec2(glyph->topLeft) - Vec2{0, uv->Size().y};
        return {Page().Texture(), *uv, {bottomLeft / emPixels, (bottomLeft + uv->Size()) / emPixels}};
    }

    std::filesystem::path folder;
    std::optional<Typeface> primary;
    std::array<std::optional<Typeface>, fallbackFiles.size()> fallbacks;
    /// They take turns, so that starting afresh in the middle of a frame spoils nothing that is already in it.
    std::array<GlyphPage, 2> pages;
    int generation = 0;
    float pixelDensity = 1;
    // Advances and kernings do not depend on the pixel density, so they outlast StartAfresh; the
    // glyphs do not, as they point into a page.
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kernings;
    std::unordered_map<std::uint64_t, GlyphQuad> glyphs;
};

Fonts::Fonts(const std::filesystem::path& assetsFolder, Renderer& renderer)
    : state(std::make_unique<State>(assetsFolder / "fonts", renderer)) {}

Fonts::~Fonts() = default;

float Fonts::Advance(char32_t character) {
    if (const auto known = state->advances.find(character); known != state->advances.end()) return known->second;
    return state->advances[character] = state->FaceOf(character).Advance(character);
}

float Fonts::Kerning(char32_t left, char32_t right) {
    const std::uint64_t key = std::uint64_t{left} << 32 | right;
    if (const auto known = state->kernings.find(key); known != state->kernings.end()) return known->second;
    const Typeface& face = state->FaceOf(left);
    // Kerning is defined within one face, so a pair from two faces gets 0.
    return state->kernings[key] = &face == &state->FaceOf(right) ? face.Kerning(left, right) : 0;
}

float Fonts::Ascent() {
    return state->Primary().Ascent();
}

float Fonts::LineHeight() {
    return state->Primary().LineHeight();
}

float Fonts::CapHeight() {
    return state->Primary().CapHeight();
}

GlyphQuad Fonts::Glyph(char32_t character, float size, float outline) {
    // Put as a negation so that a size that is not a number is turned away too.
    if (!(size > 0) || !std::isfinite(size + outline)) return {};
    const int emPixels = Bucket(size * state->pixelDensity);
    // The outline is scaled to the bucket, not to the wanted size, and is at most one em. At size
    // 50 and density 1 the bucket is 52, so an outline of 2 becomes 2.08 pixels, or 8 quarter
    // steps.
    const float outlinePixels = std::clamp(outline / size, 0.0f, 1.0f) * static_cast<float>(emPixels);
    const int outlineSteps = static_cast<int>(outlinePixels * outlineStepsPerPixel + 0.5f);

    // The character takes the upper 32 bits, the em the next 16 and the outline the last 16. With
    // at most 320 pixels and 1280 steps, neither runs into the other.
    const std::uint64_t key = std::uint64_t{character} << 32 | static_cast<unsigned>(emPixels << 16 | outlineSteps);
    auto known = state->glyphs.find(key);
    if (known == state->glyphs.end()) {
        // Rasterize may clear the cache, so the new entry goes in only after it returns.
        const GlyphQuad fresh = state->Rasterize(character, static_cast<float>(emPixels),
                                                 static_cast<float>(outlineSteps) / outlineStepsPerPixel);
        known = state->glyphs.emplace(key, fresh).first;
    }
    const GlyphQuad& glyph = known->second;
    return {glyph.texture, glyph.uv, {glyph.bounds.min * size, glyph.bounds.max * size}};
}

int Fonts::Generation() const {
    return state->generation;
}

void Fonts::SetPixelDensity(float pixelsPerUnit) {
    if (pixelsPerUnit == state->pixelDensity) return;
    state->pixelDensity = pixelsPerUnit;
    // The density must be stored before this, as PageHeight reads it. Both pages are then cleared,
    // since each takes its height from the density.
    state->StartAfresh();
    for (GlyphPage& page : state->pages) page.Clear(state->PageHeight());
}

float Fonts::PixelDensity() const {
    return state->pixelDensity;
}

}  // namespace gw::device
