#pragma once

#include <filesystem>
#include <memory>

#include "platform/device/draw_list.hpp"

namespace gw::device {

class Renderer;

/// One character's picture.
struct GlyphQuad {
    TextureId texture = whiteTexture;
    /// In texels, as `DrawList::AddQuad` takes it.
    Rect uv;
    /// In screen units from the pen's place on the baseline, y up. Empty when there is nothing to draw.
    Rect bounds;
};

/// The game's typeface with its fallback. Metrics are in ems (multiply by the text's size), the same in any window.
class Fonts {
public:
    /// The font files are opened at first use.
    Fonts(const std::filesystem::path& assetsFolder, Renderer& renderer);
    ~Fonts();

    float Advance(char32_t character);
    /// To add to the advance of `left` when `right` follows it.
    float Kerning(char32_t left, char32_t right);
    /// From the top of a line down to its baseline.
    float Ascent();
    float LineHeight();
    float CapHeight();

    /// A white glyph for text whose em is `size` screen units. An `outline`, in screen units, gives the glyph
    /// fattened by that much on every side, to draw behind the plain one.
    GlyphQuad Glyph(char32_t character, float size, float outline = 0);
    /// Changes when the atlas starts afresh. Glyphs kept from before last until the frame's end, and no longer.
    int Generation() const;

    /// Window pixels to a screen unit. The device keeps this up to date.
    void SetPixelDensity(float pixelsPerUnit);
    float PixelDensity() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace gw::device
