#pragma once

#include <filesystem>
#include <string>

#include "platform/device/draw_list.hpp"
#include "platform/device/letterbox.hpp"
#include "platform/device/sdl.hpp"

namespace gw::device {

/// A window and the graphics context that draws in it.
class Window {
public:
    /// Resizable, at a size that fits the display. Throws if there is no display.
    static std::unique_ptr<Window> Open(const std::string& title, const std::filesystem::path& icon);
    /// Throws unless a window could be opened.
    static void RequireDisplay();
    /// Never shown, and needs no display.
    static std::unique_ptr<Window> OpenOffscreen(glm::ivec2 size);

    /// Real pixels to a screen unit.
    float PixelDensity() const;
    /// The size that pointer events are measured in, which is less than the pixels on a dense display.
    Vec2 SizeInPoints() const;
    /// Brings it back from being minimised.
    void Restore();
    /// SDL's, for what asks about the window itself rather than its picture.
    SDL_Window* Handle() const { return window.get(); }

    SdlTexture CreateTexture(glm::ivec2 size);
    /// What `Upload` takes. Any thread may call this.
    Image ToOwnFormat(Image pixels) const;
    void Upload(SDL_Texture* texture, glm::ivec2 topLeft, const Image& pixels);
    /// Whether pictures should be drawn from their halves where they have them: where the window shows the game at
    /// half its size or less, as most desktop displays do, and a whole picture would hold four times the pixels shown.
    bool WantsHalves() const;
    /// The smaller copies of pixels in `ToOwnFormat` that make a texture look smooth when drawn small, from half its
    /// size down; none where the driver cannot use them. `halved` says how often the file was halved to make pixels,
    /// as the copies stop at the same depth below the file. Any thread may call this.
    std::vector<Image> MipmapsOf(const Image& pixels, int halved) const;
    /// A texture of the pixels, with the copies that `MipmapsOf` made of them.
    SdlTexture CreateTextureWithMipmaps(const Image& pixels, std::span<const Image> mipmaps);

    void BeginFrame();
    /// Draws the batch's quads, whose vertices are in `vertices`. A null texture is white. The quads' texels are
    /// measured in a picture of `texelSpace`, which the texture may hold at a smaller size.
    void Draw(const DrawList::Batch& batch, std::span<const DrawList::Vertex> vertices, SDL_Texture* texture,
              glm::ivec2 texelSpace);
    /// What has been drawn since `BeginFrame`.
    Image ReadPixels();
    void Show();

private:
    Window();

    void Create(const std::string& title, glm::ivec2 size, Uint32 windowFlags, Uint32 rendererFlags);
    Vec2 SizeInPixels() const;
    SDL_BlendMode ModeOf(Blend blend) const;
    void Clip(const std::optional<Rect>& clip);
    /// Into `converted`, in the order of the batch.
    void Convert(const DrawList::Batch& batch, std::span<const DrawList::Vertex> vertices, Vec2 textureSize);
    /// False if the driver cannot take them. `madeAs` is the size that the texture was made with.
    bool UploadLevels(SDL_Texture* texture, glm::ivec2 madeAs, const Image& pixels, std::span<const Image> mipmaps);

    SdlSubsystem video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> context;
    /// Keeps filtering from darkening the edges of pictures. Only SDL's software fallback cannot blend that way.
    bool premultiplied = false;
    /// Only SDL's OpenGL driver lets textures have mipmaps, and only where OpenGL can make them itself too.
    bool mipmapped = false;
    Letterbox box{screenSize};
    std::vector<SDL_Vertex> converted;
    std::vector<int> indices;
};

}  // namespace gw::device
