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

    /// The texels that the image was given; nothing if the page is full.
    std::optional<Rect> Add(const Image& image);
    void Clear();
    TextureId Texture() const { return texture; }

    glm::ivec2 Size() const override { return {side, side}; }
    void Paint(const Upload& upload, bool blank) override;

private:
    static constexpr int side = 2048;

    struct Shelf {
        int top;
        int height;
        int filled = 0;
    };
    struct Placed {
        glm::ivec2 topLeft;
        Image image;
    };

    Shelf* ShelfFor(glm::ivec2 size);

    Renderer& renderer;
    TextureId texture;
    std::vector<Shelf> shelves;
    std::vector<Placed> glyphs;
    std::size_t painted = 0;
};

}  // namespace gw::device
