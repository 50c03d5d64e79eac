#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

namespace gw::device {

/// Rows from the top; red, green, blue and straight alpha for each pixel.
struct Image {
    static constexpr int channels = 4;

    Image() = default;
    explicit Image(glm::ivec2 size) : size(size), bytes(static_cast<std::size_t>(size.x) * size.y * channels) {}

    int Pitch() const { return size.x * channels; }
    std::uint8_t* At(int x, int y) { return &bytes[static_cast<std::size_t>(y) * Pitch() + x * channels]; }

    glm::ivec2 size{0, 0};
    std::vector<std::uint8_t> bytes;
};

/// A picture that changes, and makes its pixels only when it is about to be drawn.
class TextureSource {
public:
    using Upload = std::function<void(glm::ivec2 topLeft, Image pixels)>;

    virtual ~TextureSource() = default;

    /// May grow, and the texture is then made anew, blank.
    virtual glm::ivec2 Size() const = 0;
    /// Hands over what has changed since the last call, or all there is if the texture is `blank`.
    virtual void Paint(const Upload& upload, bool blank) = 0;
    /// Whether `Paint` would hand over anything now to a texture that is not blank.
    virtual bool HasChanges() const = 0;
};

}  // namespace gw::device
