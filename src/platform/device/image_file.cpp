#include "platform/device/image_file.hpp"

#include <array>
#include <fstream>

#include <SDL_image.h>
#include <png.h>

#include "platform/device/sdl.hpp"

namespace gw::device {

Image LoadImage(const std::filesystem::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const auto fail = [&] {
        png_image_free(&png);
        throw Error(fmt::format("Cannot read the picture {}: {}", file.string(), png.message));
    };
    if (png_image_begin_read_from_file(&png, file.c_str()) == 0) fail();
    png.format = PNG_FORMAT_RGBA;
    // Decoded straight into the image: a copy in between would cost as much again, and hold a second atlas at once.
    Image image({static_cast<int>(png.width), static_cast<int>(png.height)});
    if (png_image_finish_read(&png, nullptr, image.bytes.data(), 0, nullptr) == 0) fail();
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
