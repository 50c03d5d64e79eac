#include "platform/device/image_file.hpp"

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

void SavePng(Image image, const std::filesystem::path& file) {
    const SdlSurface surface = SurfaceOver(image);
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) ThrowSdlError(fmt::format("Cannot write {}", file.string()));
}

}  // namespace gw::device
