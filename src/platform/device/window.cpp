#include "platform/device/window.hpp"

#include <array>

#include <SDL_opengl.h>

#include "platform/device/image_file.hpp"
#include "platform/device/mipmap.hpp"

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded. Unloading it orphans what its globals hold, which would be reported as our leak.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace gw::device {
namespace {

constexpr float shareOfDisplay = 0.92f;
constexpr glm::ivec2 smallestWindow{225, 400};
/// Smaller copies than this, counted from the picture file, would mix neighbours in an atlas.
constexpr int deepestMipmap = 2;
/// Up to this many real pixels to a screen unit, a picture drawn at one texel to a unit has at most a pixel for each
/// texel of its half. The margin allows for the window's size being rounded.
constexpr float densityForHalves = 0.5f * 1.001f;
/// Leans towards the sharper of two mipmaps.
constexpr float mipmapBias = -0.5f;

SDL_BlendMode PremultipliedMode(Blend blend) {
    const auto behind = blend == Blend::Additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, behind, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

void Premultiply(std::uint8_t* rgba) {
    const int alpha = rgba[3];
    if (alpha == 255) return;
    for (int i = 0; i < 3; ++i) rgba[i] = static_cast<std::uint8_t>((rgba[i] * alpha + 127) / 255);
}

/// Finding no display, SDL falls back on drivers that show nothing.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return (driver != "offscreen" && driver != "dummy") || (asked && driver == asked);
}

glm::ivec2 SizeForDisplay() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return screenSize * 0.4f;
    const Vec2 room = glm::min(Vec2(usable.w, usable.h) * shareOfDisplay, screenSize);
    return Letterbox(room).size;
}

template <class Function>
Function GlFunction(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

/// Has OpenGL read rows of pixels that follow one another without gaps, as long as each picture is wide, and then puts
/// back the settings that SDL left, as SDL sets them only when it needs them.
class UnpackTightly {
public:
    UnpackTightly() {
        const auto get = GlFunction<decltype(&glGetIntegerv)>("glGetIntegerv");
        for (std::size_t i = 0; i < settings.size(); ++i) {
            get(settings[i], &kept[i]);
            store(settings[i], tight[i]);
        }
    }
    UnpackTightly(const UnpackTightly&) = delete;
    UnpackTightly& operator=(const UnpackTightly&) = delete;
    ~UnpackTightly() {
        for (std::size_t i = 0; i < settings.size(); ++i) store(settings[i], kept[i]);
    }

private:
    static constexpr std::array<GLenum, 4> settings{GL_UNPACK_ALIGNMENT, GL_UNPACK_ROW_LENGTH, GL_UNPACK_SKIP_PIXELS,
                                                    GL_UNPACK_SKIP_ROWS};
    static constexpr std::array<GLint, 4> tight{1, 0, 0, 0};

    decltype(&glPixelStorei) store = GlFunction<decltype(&glPixelStorei)>("glPixelStorei");
    std::array<GLint, 4> kept{};
};

constexpr std::string_view noDisplay = "There is no display to open the game's window on";
constexpr std::string_view whyNoDisplay = "neither DISPLAY nor WAYLAND_DISPLAY leads to one";

}  // namespace

Window::Window() : video(SDL_INIT_VIDEO, noDisplay) {}

void Window::RequireDisplay() {
    const SdlSubsystem video(SDL_INIT_VIDEO, noDisplay);
    if (!HasDisplay()) throw Error(fmt::format("{}: {}", noDisplay, whyNoDisplay));
}

std::unique_ptr<Window> Window::Open(const std::string& title, const std::filesystem::path& icon) {
    SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    std::unique_ptr<Window> opened(new Window);
    if (!HasDisplay()) throw Error(fmt::format("{}: {}", noDisplay, whyNoDisplay));

    opened->Create(title, SizeForDisplay(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, SDL_RENDERER_PRESENTVSYNC);
    SDL_Window* window = opened->window.get();
    SDL_SetWindowMinimumSize(window, smallestWindow.x, smallestWindow.y);
    if (std::filesystem::exists(icon)) {
        Image image = LoadImage(icon);
        SDL_SetWindowIcon(window, SurfaceOver(image).get());
    }
    SDL_ShowWindow(window);
    return opened;
}

std::unique_ptr<Window> Window::OpenOffscreen(glm::ivec2 size) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<Window> opened(new Window);
    opened->Create("", size, 0, 0);
    return opened;
}

void Window::Create(const std::string& title, glm::ivec2 size, Uint32 windowFlags, Uint32 rendererFlags) {
    // Hidden at first, because SDL makes the window anew when it picks a graphics driver.
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  windowFlags | SDL_WINDOW_HIDDEN));
    if (!window) ThrowSdlError("Cannot open the game's window");
    context.reset(SDL_CreateRenderer(window.get(), -1, rendererFlags));
    if (!context) ThrowSdlError("Cannot draw in the game's window");
    premultiplied = SDL_SetRenderDrawBlendMode(context.get(), PremultipliedMode(Blend::Normal)) == 0;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(context.get(), &info);
    mipmapped = std::string_view(info.name) == "opengl" && SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object");
}

float Window::PixelDensity() const {
    return Letterbox(SizeInPixels()).scale;
}

Vec2 Window::SizeInPoints() const {
    glm::ivec2 size{};
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

Vec2 Window::SizeInPixels() const {
    glm::ivec2 size{};
    SDL_GetRendererOutputSize(context.get(), &size.x, &size.y);
    return size;
}

void Window::Restore() {
    SDL_RestoreWindow(window.get());
    SDL_RaiseWindow(window.get());
}

SdlTexture Window::CreateTexture(glm::ivec2 size) {
    SdlTexture texture(
        SDL_CreateTexture(context.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    if (!texture) ThrowSdlError("Cannot make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

Image Window::ToOwnFormat(Image pixels) const {
    if (premultiplied) {
        std::uint8_t* const end = pixels.bytes.data() + pixels.bytes.size();
        for (std::uint8_t* pixel = pixels.bytes.data(); pixel != end; pixel += Image::channels) Premultiply(pixel);
    }
    return pixels;
}

void Window::Upload(SDL_Texture* texture, glm::ivec2 topLeft, const Image& pixels) {
    const SDL_Rect area{topLeft.x, topLeft.y, pixels.size.x, pixels.size.y};
    SDL_UpdateTexture(texture, &area, pixels.bytes.data(), pixels.Pitch());
}

bool Window::WantsHalves() const {
    return PixelDensity() <= densityForHalves;
}

std::vector<Image> Window::MipmapsOf(const Image& pixels, int halved) const {
    std::vector<Image> mipmaps;
    if (!mipmapped) return mipmaps;
    for (int level = halved + 1; level <= deepestMipmap; ++level)
        mipmaps.push_back(HalveImage(mipmaps.empty() ? pixels : mipmaps.back()));
    return mipmaps;
}

/// Where it can, the texture is made 1 by 1 and then given its levels at their sizes: made at its size, its first
/// level's room stayed in the software driver until the last level had been given, 16 MB for a page of 2048 x 2048.
/// Drawing measures texels in the picture, so the size that the texture was made with does not matter.
SdlTexture Window::CreateTextureWithMipmaps(const Image& pixels, std::span<const Image> mipmaps) {
    constexpr glm::ivec2 least{1, 1};
    if (!mipmaps.empty() && SDL_GL_ExtensionSupported("GL_ARB_texture_non_power_of_two")) {
        SdlTexture texture = CreateTexture(least);
        if (UploadLevels(texture.get(), least, pixels, mipmaps)) return texture;
    }
    SdlTexture texture = CreateTexture(pixels.size);
    if (mipmaps.empty() || !UploadLevels(texture.get(), pixels.size, pixels, mipmaps)) {
        Upload(texture.get(), {0, 0}, pixels);
    }
    return texture;
}

bool Window::UploadLevels(SDL_Texture* texture, glm::ivec2 madeAs, const Image& pixels,
                          std::span<const Image> mipmaps) {
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return false;
    const auto levelParameter = GlFunction<decltype(&glGetTexLevelParameteriv)>("glGetTexLevelParameteriv");
    glm::ivec2 size{};
    GLint format = 0;
    levelParameter(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &size.x);
    levelParameter(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &size.y);
    levelParameter(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
    // Where SDL had to round the texture up to a power of two, the copies would not fit it.
    const bool fits = size == madeAs;
    if (fits) {
        UnpackTightly unpacking;
        const auto upload = GlFunction<decltype(&glTexImage2D)>("glTexImage2D");
        const auto image = [&](std::size_t level, const Image& picture) {
            upload(GL_TEXTURE_2D, static_cast<GLint>(level), format, picture.size.x, picture.size.y, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, picture.bytes.data());
        };
        // The full size goes last: the other way round, the software driver kept a second copy of it, which came to
        // 120 MB more for the home scene.
        for (std::size_t level = 0; level < mipmaps.size(); ++level) image(level + 1, mipmaps[level]);
        image(0, pixels);
        const auto setInt = GlFunction<decltype(&glTexParameteri)>("glTexParameteri");
        setInt(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(mipmaps.size()));
        setInt(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        GlFunction<decltype(&glTexParameterf)>("glTexParameterf")(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, mipmapBias);
    }
    SDL_GL_UnbindTexture(texture);
    return fits;
}

void Window::BeginFrame() {
    box = Letterbox(SizeInPixels());
    const glm::ivec2 topLeft = box.topLeft;
    const glm::ivec2 size = box.size;
    const SDL_Rect viewport{topLeft.x, topLeft.y, size.x, size.y};
    SDL_RenderSetViewport(context.get(), &viewport);
    Clip(std::nullopt);
    SDL_SetRenderDrawColor(context.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(context.get());
}

void Window::Draw(const DrawList::Batch& batch, std::span<const DrawList::Vertex> vertices, SDL_Texture* texture,
                  glm::ivec2 texelSpace) {
    if (texture) {
        SDL_SetTextureBlendMode(texture, ModeOf(batch.blend));
    } else {
        SDL_SetRenderDrawBlendMode(context.get(), ModeOf(batch.blend));
    }
    Clip(batch.clip);
    Convert(batch, vertices, texelSpace);

    const std::size_t indexCount = batch.quads.size() * 6;
    while (indices.size() < indexCount) {
        const int first = static_cast<int>(indices.size() / 6 * 4);
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    SDL_RenderGeometry(context.get(), texture, converted.data(), static_cast<int>(batch.quads.size() * 4),
                       indices.data(), static_cast<int>(indexCount));
}

void Window::Convert(const DrawList::Batch& batch, std::span<const DrawList::Vertex> vertices, Vec2 textureSize) {
    if (converted.size() < batch.quads.size() * 4) converted.resize(batch.quads.size() * 4);
    SDL_Vertex* into = converted.data();
    for (const std::uint32_t first : batch.quads) {
        for (auto [position, texel, color] : vertices.subspan(first, 4)) {
            if (premultiplied) Premultiply(color.data());
            // SDL refuses a whole batch for one coordinate outside the texture.
            const Vec2 uv = glm::clamp(texel / textureSize, 0.0f, 1.0f);
            const Vec2 pixel = box.ToBox(position);
            *into++ = {{pixel.x, pixel.y}, {color[0], color[1], color[2], color[3]}, {uv.x, uv.y}};
        }
    }
}

SDL_BlendMode Window::ModeOf(Blend blend) const {
    if (premultiplied) return PremultipliedMode(blend);
    return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

void Window::Clip(const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(context.get(), nullptr);
        return;
    }
    const Rect onScreen = clip->Intersect({{0, 0}, screenSize});
    const glm::ivec2 topLeft = glm::round(box.ToBox({onScreen.min.x, onScreen.max.y}));
    const glm::ivec2 size = glm::ivec2(glm::round(box.ToBox({onScreen.max.x, onScreen.min.y}))) - topLeft;
    const SDL_Rect area{topLeft.x, topLeft.y, size.x, size.y};
    SDL_RenderSetClipRect(context.get(), &area);
}

Image Window::ReadPixels() {
    Image image(box.size);
    if (SDL_RenderReadPixels(context.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.bytes.data(), image.Pitch()) != 0) {
        ThrowSdlError("Cannot read the window's pixels");
    }
    return image;
}

void Window::Show() {
    SDL_RenderPresent(context.get());
}

}  // namespace gw::device
