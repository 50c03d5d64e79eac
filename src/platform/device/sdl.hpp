/*
 * Turns SDL failures into exceptions and ties subsystems, surfaces and textures to objects whose
 * destructors release them.
 */
#pragma once

#include <memory>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/device/error.hpp"
#include "platform/device/owned.hpp"
#include "platform/device/texture_source.hpp"

namespace gw::device {

[[noreturn]] inline void ThrowSdlError(std::string_view what) {
    // SDL keeps one current error text, so this must run before another SDL call can replace it.
    throw Error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Keeps one of SDL's subsystems running.
class SdlSubsystem {
public:
    SdlSubsystem(Uint32 flag, std::string_view failure) : flag(flag) {
        // A throw here leaves the object unconstructed, so its destructor never quits a subsystem
        // that did not start.
        if (SDL_InitSubSystem(flag) != 0) ThrowSdlError(failure);
    }
    ~SdlSubsystem() { SDL_QuitSubSystem(flag); }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

private:
    Uint32 flag;
};

using SdlSurface = Owned<SDL_Surface, SDL_FreeSurface>;
using SdlTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// A surface that borrows the image's pixels.
inline SdlSurface SurfaceOver(Image& image) {
    // SDL neither copies nor frees these bytes: the image must outlive the surface, without its
    // vector reallocating.
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(image.bytes.data(), image.size.x, image.size.y,
                                                         Image::channels * 8, image.Pitch(), SDL_PIXELFORMAT_RGBA32));
}

}  // namespace gw::device
