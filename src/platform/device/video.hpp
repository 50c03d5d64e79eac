#pragma once

#include <filesystem>
#include <memory>

#include "platform/device/draw_list.hpp"

namespace gw::device {

class Renderer;

/// The pictures of an Ogg Theora file, as a texture. Frames are decoded only when the texture is drawn.
class Video {
public:
    /// Throws if the file is missing or is no video. The renderer must outlive it.
    Video(Renderer& renderer, const std::filesystem::path& file, bool loop);
    ~Video();

    void Advance(float seconds);
    /// In seconds.
    float Length() const;
    /// A video that has ended keeps its last picture. One that loops never ends.
    bool HasEnded() const;

    TextureId Texture() const { return texture; }
    /// In texels.
    Vec2 Size() const;

private:
    class Decoder;

    Renderer& renderer;
    std::unique_ptr<Decoder> decoder;
    TextureId texture;
    bool loop;
    double time = 0;
};

}  // namespace gw::device
