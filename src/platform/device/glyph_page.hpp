#pragma once

#include <optional>
#include <vector>

#include "platform/device/renderer.hpp"
#include "platform/device/texture_source.hpp"

namespace gw::device {

/// A texture that glyphs are packed into, in shelves.
class GlyphPage final : public TextureSource {
public:
    explicit GlyphPage(Renderer& renderer) : renderer(renderer), texture(renderer.AddTexture(*this)) {}
    ~GlyphPage() override { renderer.RemoveTexture(texture); }
    GlyphPage(const GlyphPage&) = delete;
    GlyphPage& operator=(const GlyphPage&) = delete;

    /// As wide as any page may be, and as high as the tallest.
    static constexpr int side = 2048;
    /// Rows that the texture grows by. It holds only the shelves so far, since a scene's text fills less than half a
    /// page, and a whole page at full size is 16 MB.
    static constexpr int growthStep = 256;

    /// The texels that the image, white but for its alphas, was given; nothing if the page is full.
    std::optional<Rect> Add(const Image& image);
    /// Empties the page and gives it this height, which takes a new texture if the height is new.
    void Clear(int newHeight);
    TextureId Texture() const { return texture; }

    glm::ivec2 Size() const override;
    void Paint(const Upload& upload, bool blank) override;
    bool HasChanges() const override { return painted < glyphs.size(); }

private:
    struct Shelf {
        int top;
        int height;
        int filled = 0;
    };
    /// Kept to paint the page again when its texture is made anew; as the glyph is white, only its alphas are kept.
    struct Placed {
        glm::ivec2 topLeft;
        glm::ivec2 size;
        std::vector<std::uint8_t> alphas;
    };

    Shelf* ShelfFor(glm::ivec2 size);
    static Image WhiteOver(const Placed& glyph);

    Renderer& renderer;
    TextureId texture;
    int height = side;
    std::vector<Shelf> shelves;
    std::vector<Placed> glyphs;
    std::size_t painted = 0;
};

}  // namespace gw::device
