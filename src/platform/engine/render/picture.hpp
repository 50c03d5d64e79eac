#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/draw_list.hpp"

namespace gw {

inline constexpr float pixelsPerUnit = 100;

/// Where a picture lies in its atlas, and how large it is. Lengths are art pixels from the bottom left, y up.
struct PictureData {
    std::string name;
    device::TextureId texture = device::whiteTexture;
    /// In texels, y down.
    Rect uv;
    /// With its transparent margins.
    Vec2 size{0, 0};
    /// The part of `size` that `uv` covers.
    Rect opaque;
    Vec2 pivot{0, 0};
    /// The stretchable middle of a nine-slice, or empty.
    Rect middle;
    std::map<std::string, Vec2, std::less<>> points;
};

/// A picture from an atlas, or none. Cheap to copy.
class Picture {
public:
    Picture() = default;
    /// By its name, "atlas/key". Throws LayoutError when there is no such picture.
    explicit Picture(std::string_view name);
    static bool Exists(std::string_view name);

    explicit operator bool() const { return data != nullptr; }
    const PictureData* operator->() const { return data; }
    bool operator==(const Picture&) const = default;

    /// A named point, such as a muzzle, in world units from the pivot. Throws LayoutError when it has none.
    Vec2 Point(std::string_view name) const;
    /// From 0 to 1, at a point in art pixels.
    float AlphaAt(Vec2 pixel) const;

private:
    const PictureData* data = nullptr;
};

using Frames = std::vector<Picture>;

/// The pictures "name/0", "name/1" and so on. Throws LayoutError when there is none.
const Frames& LoadFrames(std::string_view name);

/// Decodes, ahead of the frame that first draws them, the pages that hold the pictures whose names start so, such as
/// "zombies/3/". They are kept until the next scene, so a scene prepares what it is to show before its first frame.
/// Throws LayoutError when no picture's name starts so.
void PreparePictures(std::string_view prefix);

/// Drops every atlas, as the device that holds their textures closes.
void ForgetPictures();

}  // namespace gw
