/*
 * Packs glyph images into rows of equal height and uploads them when the texture is painted. Add
 * only reserves a place and keeps the alphas; Paint later sends those from `painted` onwards, so
 * the two must agree on the order of `glyphs`.
 */
#include "platform/device/glyph_page.hpp"

#include <algorithm>

namespace gw::device {

std::optional<Rect> GlyphPage::Add(const Image& image) {
    Shelf* shelf = ShelfFor(image.size);
    if (!shelf) return std::nullopt;
    const glm::ivec2 topLeft{shelf->filled, shelf->top};
    shelf->filled += image.size.x;
    Placed& placed = glyphs.emplace_back(Placed{topLeft, image.size, {}});
    placed.alphas.reserve(image.bytes.size() / Image::channels);
    for (std::size_t i = 3; i < image.bytes.size(); i += Image::channels) placed.alphas.push_back(image.bytes[i]);
    return Rect{topLeft, topLeft + image.size};
}

GlyphPage::Shelf* GlyphPage::ShelfFor(glm::ivec2 size) {
    constexpr int heightStep = 8;
    // Heights are rounded up to a multiple of 8, so 21 becomes 24, which lets glyphs of similar
    // height share a shelf.
    const int shelfHeight = (size.y + heightStep - 1) / heightStep * heightStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height == shelfHeight && shelf.filled + size.x <= side) return &shelf;
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + shelfHeight > height || size.x > side) return nullptr;
    return &shelves.emplace_back(Shelf{top, shelfHeight});
}

void GlyphPage::Clear(int newHeight) {
    if (newHeight != height) {
        height = newHeight;
        renderer.RemoveTexture(texture);
        texture = renderer.AddTexture(*this);
    }
    shelves.clear();
    glyphs.clear();
    // It counts into `glyphs`, so it must go back to 0 with them, or new glyphs would be skipped.
    painted = 0;
}

Image GlyphPage::WhiteOver(const Placed& glyph) {
    Image image(glyph.size);
    for (std::size_t i = 0; i < glyph.alphas.size(); ++i) {
        std::uint8_t* pixel = &image.bytes[i * Image::channels];
        pixel[0] = pixel[1] = pixel[2] = 255;
        pixel[3] = glyph.alphas[i];
    }
    return image;
}

glm::ivec2 GlyphPage::Size() const {
    const int used = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    // With 300 rows used the height is 512; an empty page still gets 256, and none exceeds the
    // page's own height.
    return {side, std::min(height, std::max(1, (used + growthStep - 1) / growthStep) * growthStep)};
}

void GlyphPage::Paint(const Upload& upload, bool blank) {
    // A blank texture has lost its earlier glyphs, so all are sent again.
    if (blank) painted = 0;
    for (; painted < glyphs.size(); ++painted) upload(glyphs[painted].topLeft, WhiteOver(glyphs[painted]));
}

}  // namespace gw::device
