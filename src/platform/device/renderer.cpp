#include "platform/device/renderer.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <utility>

#include <malloc.h>

#include "platform/device/allocator.hpp"
#include "platform/device/image_file.hpp"
#include "platform/device/window.hpp"

namespace gw::device {
namespace {

struct AlphaMask {
    explicit AlphaMask(const Image& image) : size(image.size), alphas(image.bytes.size() / Image::channels) {
        for (std::size_t i = 0; i < alphas.size(); ++i) alphas[i] = image.bytes[i * Image::channels + 3];
    }

    float At(int x, int y) const {
        if (x < 0 || y < 0 || x >= size.x || y >= size.y) return 0;
        return static_cast<float>(alphas[static_cast<std::size_t>(y) * size.x + x]) / 255;
    }

    glm::ivec2 size;
    std::vector<std::uint8_t> alphas;
};

/// A file's pixels, ready for the window.
struct Decoded {
    glm::ivec2 fileSize;
    Image pixels;
    std::vector<Image> mipmaps;
};

/// Takes the file's half, in the folder `half` beside it, where the window wants halves and there is one. Only pictures
/// drawn at one texel to a screen unit have a half, as it is all that a window at half size can show of them; the
/// half is a quarter of the memory and four times as quick to decode.
Decoded Decode(const Window& window, const std::filesystem::path& file, bool halfWanted) {
    const std::filesystem::path half = file.parent_path() / "half" / file.filename();
    const bool fromHalf = halfWanted && std::filesystem::is_regular_file(half);
    Image pixels = window.ToOwnFormat(LoadImage(fromHalf ? half : file));
    const glm::ivec2 fileSize = fromHalf ? PngSize(file) : pixels.size;
    std::vector<Image> mipmaps = window.MipmapsOf(pixels, fromHalf ? 1 : 0);
    return {fileSize, std::move(pixels), std::move(mipmaps)};
}

/// Frees, as a thread of ours ends, what SDL keeps for it, such as the words of the last error that it met there.
struct SdlThreadData {
    SdlThreadData() = default;
    SdlThreadData(const SdlThreadData&) = delete;
    SdlThreadData& operator=(const SdlThreadData&) = delete;
    ~SdlThreadData() { SDL_TLSCleanup(); }
};

/// The files whose decoding has ended, well or not, in the order that they ended.
class Arrivals {
public:
    /// Says so, whatever becomes of the thread.
    struct Announcement {
        Announcement(Arrivals& arrivals, TextureId id) : arrivals(arrivals), id(id) {}
        Announcement(const Announcement&) = delete;
        Announcement& operator=(const Announcement&) = delete;
        ~Announcement() { arrivals.Add(id); }

        Arrivals& arrivals;
        TextureId id;
    };

    void Add(TextureId id) {
        const std::lock_guard lock(mutex);
        ids.push_back(id);
        arrived.notify_one();
    }

    /// Waits for one if none has arrived since the last call.
    TextureId Next() {
        std::unique_lock lock(mutex);
        arrived.wait(lock, [this] { return !ids.empty(); });
        const TextureId id = ids.front();
        ids.pop_front();
        return id;
    }

private:
    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<TextureId> ids;
};

}  // namespace

/// Holds a file, a source, or neither, which draws as white.
struct Renderer::Slot {
    std::filesystem::path file;
    TextureSource* source = nullptr;
    SdlTexture texture;
    /// What texels are measured in: the file's size, which the texture may hold halved.
    glm::ivec2 texelSpace{1, 1};
    std::optional<AlphaMask> mask;
    /// The texture is to be freed, unless the next frame draws it.
    bool isOnNotice = false;
};

Renderer::Renderer(std::filesystem::path assetsFolder) : assetsFolder(std::move(assetsFolder)), slots(1) {
    // Textures come and go in large blocks.
    ReturnLargeBlocks();
}

Renderer::~Renderer() = default;

TextureId Renderer::LoadTexture(const std::filesystem::path& path) {
    const std::filesystem::path file = assetsFolder / path;
    if (const auto known = idsByPath.find(file); known != idsByPath.end()) return known->second;
    if (!std::filesystem::is_regular_file(file)) throw Error(fmt::format("The picture {} is missing", file.string()));
    slots.push_back({.file = file});
    return idsByPath[file] = static_cast<TextureId>(slots.size() - 1);
}

float Renderer::AlphaAt(TextureId texture, int x, int y) {
    Slot& slot = slots.at(texture);
    if (slot.file.empty()) return 1;
    if (!slot.mask) slot.mask.emplace(LoadImage(slot.file));
    return slot.mask->At(x, y);
}

void Renderer::EvictUnused() {
    for (Slot& slot : slots) slot.isOnNotice = !slot.file.empty();
}

TextureId Renderer::AddTexture(TextureSource& source) {
    slots.push_back({.source = &source});
    return static_cast<TextureId>(slots.size() - 1);
}

void Renderer::RemoveTexture(TextureId texture) {
    slots.at(texture) = {};
}

void Renderer::Attach(Window& target) {
    window = &target;
}

void Renderer::ReloadAll() {
    for (Slot& slot : slots) slot.texture.reset();
    shown.Forget();
}

bool Renderer::Present(const DrawList& list) {
    if (!window) return false;
    const bool halvesChange = window->WantsHalves() != halvesWanted;
    if (!halvesChange && !HasNewTexels(list) && !shown.Differs(list, window->PixelDensity())) return false;
    Draw(list);
    window->Show();
    shown.Keep(list);
    ++presentCount;
    return true;
}

bool Renderer::HasNewTexels(const DrawList& list) const {
    return std::ranges::any_of(list.Batches(), [this](const DrawList::Batch& batch) {
        const Slot& slot = slots[batch.texture];
        if (!slot.texture) return slot.source || !slot.file.empty();
        return slot.source && slot.source->HasChanges();
    });
}

void Renderer::SaveScreenshot(const DrawList& list, const std::filesystem::path& file) {
    // The back buffer no longer holds what the window shows.
    shown.Forget();
    Draw(list);
    SavePng(window->ReadPixels(), file);
}

void Renderer::Draw(const DrawList& list) {
    PrepareTextures(list);
    window->BeginFrame();
    for (const DrawList::Batch& batch : list.Batches()) {
        batchVertices.clear();
        for (const std::uint32_t first : batch.quads) {
            const auto quad = list.Vertices().subspan(first, 4);
            batchVertices.insert(batchVertices.end(), quad.begin(), quad.end());
        }
        const Slot& slot = slots[batch.texture];
        window->Draw(batch, batchVertices, slot.texture.get(), slot.texelSpace);
    }
}

void Renderer::PrepareTextures(const DrawList& list) {
    if (const bool halves = window->WantsHalves(); halves != halvesWanted) {
        halvesWanted = halves;
        for (Slot& slot : slots) {
            if (!slot.file.empty()) slot.texture.reset();
        }
    }
    for (const DrawList::Batch& batch : list.Batches()) {
        Slot& slot = slots.at(batch.texture);
        slot.isOnNotice = false;
        if (slot.source) Paint(slot);
    }
    for (Slot& slot : slots) {
        // The mask stays: it is small, and decoding its picture again would hold up the next tap.
        if (std::exchange(slot.isOnNotice, false)) slot.texture.reset();
    }
    LoadMissingFiles(list);
}

/// A scene's first frame needs several atlases, which are decoded and shrunk side by side. Only uploads are left to
/// this thread, which the graphics context belongs to; it takes each atlas as soon as it is ready.
void Renderer::LoadMissingFiles(const DrawList& list) {
    Arrivals arrivals;
    std::map<TextureId, std::future<Decoded>> decodings;
    for (const DrawList::Batch& batch : list.Batches()) {
        const Slot& slot = slots.at(batch.texture);
        if (slot.texture || slot.file.empty() || decodings.contains(batch.texture)) continue;
        decodings[batch.texture] =
            std::async(std::launch::async, [&slot, &arrivals, id = batch.texture, halves = halvesWanted, this] {
                const SdlThreadData sdlThreadData;
                const Arrivals::Announcement announcement{arrivals, id};
                return Decode(*window, slot.file, halves);
            });
    }
    for (std::size_t i = 0; i < decodings.size(); ++i) {
        const TextureId id = arrivals.Next();
        const Decoded decoded = decodings[id].get();
        Slot& slot = slots[id];
        slot.texture = window->CreateTexture(decoded.pixels.size);
        slot.texelSpace = decoded.fileSize;
        window->UploadWithMipmaps(slot.texture.get(), decoded.pixels, decoded.mipmaps);
    }
    // The allocator would keep the room that each of those threads used.
    if (!decodings.empty()) malloc_trim(0);
}

void Renderer::Paint(Slot& slot) {
    const bool blank = !slot.texture;
    if (blank) {
        slot.texelSpace = slot.source->Size();
        slot.texture = window->CreateTexture(slot.texelSpace);
    }
    const auto upload = [&](glm::ivec2 topLeft, Image pixels) {
        window->Upload(slot.texture.get(), topLeft, window->ToOwnFormat(std::move(pixels)));
    };
    slot.source->Paint(upload, blank);
}

}  // namespace gw::device
