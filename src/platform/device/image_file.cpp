#include "platform/device/image_file.hpp"

#include <array>
#include <fstream>

#include <SDL_image.h>

#include "platform/device/sdl.hpp"

namespace gw::device {

Image LoadImage(const std::filesystem::path& file) {
    const SdlSurface decoded(IMG_Load(file.c_str()));
    const auto fail = [&] { ThrowSdlError(fmt::format("Cannot read the picture {}", file.string())); };
    if (!decoded) fail();

    // Converted straight into the image: for an atlas, a copy in between costs as much as the decoding.
    Image image({decoded->w, decoded->h});
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, SurfaceOver(image).get(), nullptr) != 0) fail();
    return image;
}

glm::ivec2 PngSize(const std::filesystem::path& file) {
    // The signature, then the header chunk's length and type, then its width and height.
    constexpr std::string_view start("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    std::array<char, 24> head{};
    std::ifstream in(file, std::ios::binary);
    in.read(head.data(), head.size());
    const auto bigEndian = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(head[i]);
        return static_cast<int>(value);
    };
    // No PNG is 0 pixels wide or high, nor more than 2^31 - 1, which would read as negative.
    const glm::ivec2 size{bigEndian(16), bigEndian(20)};
    if (!in || !std::equal(start.begin(), start.end(), head.begin()) || size.x <= 0 || size.y <= 0) {
        throw Error(fmt::format("Cannot read the picture {}", file.string()));
    }
    return size;
}

void SavePng(Image image, const std::filesystem::path& file) {
    const SdlSurface surface = SurfaceOver(image);
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) ThrowSdlError(fmt::format("Cannot write {}", file.string()));
}

}  // namespace gw::device
