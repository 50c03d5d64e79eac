/*
 * Measures and rasterizes the characters of one font file, which FreeType and HarfBuzz each open
 * for themselves. FreeType maps characters to glyphs and draws them, while HarfBuzz gives
 * advances, kerning and cap height. Metrics stay in unscaled font units until ToEms divides them,
 * so the pixel size that Rasterize sets on the shared face does not affect them.
 */
#include "platform/device/typeface.hpp"

#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb-ot.h>

#include "platform/device/error.hpp"

namespace gw::device {
namespace {

/// FreeType counts in sixty-fourths of a pixel.
long ToFixed(float pixels) {
    // 1.5 pixels become 96.
    return std::lround(pixels * 64);
}

using FtGlyph = Owned<FT_GlyphRec_, FT_Done_Glyph>;

FtGlyph Render(FT_GlyphSlot slot, float outlinePixels) {
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) != 0) return nullptr;
    if (FT_Stroker stroker = nullptr; outlinePixels > 0 && FT_Stroker_New(slot->library, &stroker) == 0) {
        FT_Stroker_Set(stroker, ToFixed(outlinePixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outside border is a filled shape, so this gives the whole letter grown by the
        // radius, not a ring around it. The old glyph is freed and the pointer replaced.
        FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
        FT_Stroker_Done(stroker);
    }
    const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) != 0;
    // On success this is the bitmap, on failure still the outline; taking ownership before the
    // result is checked frees either.
    FtGlyph rendered(glyph);
    return failed ? nullptr : std::move(rendered);
}

GlyphImage WithBorder(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& coverage = glyph.bitmap;
    const glm::ivec2 size(coverage.width, coverage.rows);
    // One more pixel on each side: a 10 by 12 bitmap gives a 12 by 14 image.
    Image image(size + 2);
    for (int y = -1; y <= size.y; ++y) {
        for (int x = -1; x <= size.x; ++x) {
            const bool inside = x >= 0 && y >= 0 && x < size.x && y < size.y;
            std::uint8_t* pixel = image.At(x + 1, y + 1);
            // Clear pixels are white too, so that filtering at the edge does not blend in a dark
            // fringe.
            pixel[0] = pixel[1] = pixel[2] = 255;
            // Rows are pitch bytes apart, which need not equal the width.
            pixel[3] = inside ? coverage.buffer[y * coverage.pitch + x] : 0;
        }
    }
    // The border moves the corner one pixel left and, as y points up here, one up.
    return {std::move(image), {glyph.left - 1, glyph.top + 1}};
}

}  // namespace

Typeface::Typeface(const std::filesystem::path& file) {
    FT_Library newLibrary = nullptr;
    FT_Face newFace = nullptr;
    const bool opened = FT_Init_FreeType(&newLibrary) == 0 && FT_New_Face(newLibrary, file.c_str(), 0, &newFace) == 0;
    // Both are owned before the throw, so a library that started is released even if the face did
    // not open.
    library.reset(newLibrary);
    face.reset(newFace);
    if (!opened) throw Error(fmt::format("The font {} is missing or damaged", file.string()));

    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    // The font holds references to the face and its data, so the local owners may let go. Its
    // scale defaults to the units per em, which is why ToEms suits its results.
    shaper.reset(hb_font_create(tables.get()));
}

bool Typeface::Has(char32_t character) const {
    return FT_Get_Char_Index(face.get(), character) != 0;
}

float Typeface::Advance(char32_t character) const {
    // Both libraries read the same file, so FreeType's glyph index is valid in HarfBuzz. A
    // character that the font lacks has index 0 and gets the advance of the missing-glyph shape.
    return ToEms(hb_font_get_glyph_h_advance(shaper.get(), FT_Get_Char_Index(face.get(), character)));
}

float Typeface::Kerning(char32_t left, char32_t right) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    const std::array<hb_codepoint_t, 2> pair{left, right};
    hb_buffer_add_codepoints(buffer.get(), pair.data(), pair.size(), 0, pair.size());
    hb_buffer_guess_segment_properties(buffer.get());
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    // Kerning shows up as a change in the first glyph's advance: 550 units instead of 600, at 1000
    // to the em, give -0.05. If shaping did not leave two glyphs, there is no such pair to
    // measure.
    return count == pair.size() ? ToEms(positions[0].x_advance) - Advance(left) : 0;
}

float Typeface::Ascent() const {
    return ToEms(face->ascender);
}

float Typeface::LineHeight() const {
    return ToEms(face->height);
}

float Typeface::CapHeight() const {
    hb_position_t height = 0;
    hb_ot_metrics_get_position_with_fallback(shaper.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
    return ToEms(height);
}

std::optional<GlyphImage> Typeface::Rasterize(char32_t character, float emPixels, float outlinePixels) {
    // Hinting would make widths differ from the metrics that layout uses.
    if (FT_Set_Char_Size(face.get(), 0, ToFixed(emPixels), 0, 0) != 0 ||
        FT_Load_Char(face.get(), character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->outline.n_points == 0) {
        return std::nullopt;
    }
    const FtGlyph glyph = Render(face->glyph, outlinePixels);
    if (!glyph) return std::nullopt;
    return WithBorder(*reinterpret_cast<FT_BitmapGlyph>(glyph.get()));
}

float Typeface::ToEms(long fontUnits) const {
    return static_cast<float>(fontUnits) / static_cast<float>(face->units_per_EM);
}

}  // namespace gw::device
