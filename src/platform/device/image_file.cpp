#include "platform/device/image_file.hpp"

#include <SDL_image.h>

#include "platform/device/sdl.hpp"

namespace gw::device {

Image LoadImage(const std::filesystem::path& file) {
    const SdlSurface decoded(IMG_Load(file.c_str()));
    const SdlSurface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) ThrowSdlError(fmt::format("Cannot read the picture {}", file.string()));

    Image image({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, image.Pitch(), image.At(0, y));
    }
    return image;
}

void SavePng(Image image, const std::filesystem::path& file) {
    const SdlSurface surface = SurfaceOver(image);
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) ThrowSdlError(fmt::format("Cannot write {}", file.string()));
}

}  // namespace gw::device
