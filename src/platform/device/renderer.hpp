#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "platform/device/draw_list.hpp"
#include "platform/device/shown_frame.hpp"

namespace gw::device {

class TextureSource;
class Window;
struct Decoded;

/// Keeps the textures and draws frames with them.
class Renderer {
public:
    /// Without a window nothing is drawn or decoded.
    explicit Renderer(std::filesystem::path assetsFolder);
    ~Renderer();

    /// Names a PNG file, relative to the asset folder, to be decoded when first drawn. Throws if it is missing.
    TextureId LoadTexture(const std::filesystem::path& path);
    /// The alpha, from 0 to 1, of a loaded file's texel (y down); 0 outside it.
    float AlphaAt(TextureId texture, int x, int y);
    /// A scene is about to be made: the next frame frees the textures of the files that it neither draws nor has had
    /// prepared since, and waits for all that it has had prepared. Their ids stay good.
    void EvictUnused();
    /// Starts decoding a file on another thread, for a frame to come, which then need not wait for it. The file is
    /// kept until the next scene, even if no frame draws it. Does nothing without a window.
    void Prepare(TextureId texture);
    /// How long the latest frame waited for files to be decoded and handed to the driver, in seconds.
    double DecodeWait() const { return decodeWait; }

    /// Gives the graphics card what a frame needs, as drawing it does first. Needs a window.
    void PrepareTextures(const DrawList& list);
    /// Shows a frame, over black, unless the window shows the same picture already. Says whether it showed it.
    bool Present(const DrawList& list);
    /// Whether a frame must be drawn even if it is the one that was shown last: the picture was lost, a new scene
    /// starts, or a texture that it uses has new texels.
    bool MustDraw(const DrawList& list) const;
    /// The window's picture was lost, uncovered or resized: the next frame is shown, whatever it holds.
    void Invalidate() { shown.Forget(); }
    /// How many frames have been shown.
    int PresentCount() const { return presentCount; }

    /// For pictures that change, such as the glyph atlas or a video. The source must outlive its texture.
    TextureId AddTexture(TextureSource& source);
    void RemoveTexture(TextureId texture);

    /// Draws in this window from now on. It must outlive the renderer.
    void Attach(Window& target);
    /// Draws a frame into a PNG file instead of showing it. Needs a window.
    void SaveScreenshot(const DrawList& list, const std::filesystem::path& file);
    /// Forgets what the graphics card holds, after it has lost it.
    void ReloadAll();

private:
    struct Slot;
    class Decodings;

    void Draw(const DrawList& list);
    void LoadMissingFiles(const DrawList& list);
    void FollowWindowSize();
    void StartDecoding(TextureId texture);
    void Receive(TextureId texture, const Decoded& decoded, bool isNeeded);
    void Paint(Slot& slot);
    /// Whether a texture that the frame draws has pixels that the window has not been given.
    bool HasNewTexels(const DrawList& list) const;
    /// What the textures were when a list was last looked over for `HasNewTexels`.
    struct TexelCheck {
        std::uint64_t list = 0;
        std::uint64_t slots = 0;
        /// A texture that the list draws is not there yet.
        bool anyMissing = false;
        /// Those that it draws, which may change on their own; its memory is kept from list to list.
        std::vector<TextureSource*> sources;
    };
    /// Looks a list over into `texelCheck`.
    void CheckTexelsOf(const DrawList& list) const;

    std::filesystem::path assetsFolder;
    std::vector<Slot> slots;
    std::map<std::filesystem::path, TextureId> idsByPath;
    /// Steps whenever a slot may have gained or lost its texture, file or source.
    std::uint64_t slotsGeneration = 1;
    /// So that a still frame asks only its sources, rather than looking over every draw call.
    mutable TexelCheck texelCheck;
    Window* window = nullptr;
    /// Whether the textures of files were made from their halves, for the window's size when they were made.
    bool halvesWanted = false;
    ShownFrame shown;
    int presentCount = 0;
    std::unique_ptr<Decodings> decodings;
    /// The next frame is a new scene's first, which waits for all that it has had prepared.
    bool isSceneStarting = false;
    double decodeWait = 0;
};

}  // namespace gw::device
