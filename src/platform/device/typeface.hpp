#pragma once

#include <filesystem>
#include <optional>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include "platform/device/owned.hpp"
#include "platform/device/texture_source.hpp"

namespace gw::device {

/// A white glyph inside a clear border of one pixel, so that filtering never reaches a neighbour in the atlas.
struct GlyphImage {
    Image image;
    /// In pixels from the pen, y up.
    glm::ivec2 topLeft{0, 0};
};

/// One font file. Metrics are in ems.
class Typeface {
public:
    /// Throws if the file is missing or damaged.
    explicit Typeface(const std::filesystem::path& file);

    bool Has(char32_t character) const;
    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;
    float Ascent() const;
    float LineHeight() const;
    float CapHeight() const;

    /// Nothing for a character without ink.
    std::optional<GlyphImage> Rasterize(char32_t character, float emPixels, float outlinePixels);

private:
    float ToEms(long fontUnits) const;

    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> face;
    Owned<hb_font_t, hb_font_destroy> shaper;
};

}  // namespace gw::device
