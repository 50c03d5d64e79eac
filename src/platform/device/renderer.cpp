#include "platform/device/renderer.hpp"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <set>
#include <utility>

#include "platform/device/allocator.hpp"
#include "platform/device/image_file.hpp"
#include "platform/device/window.hpp"

namespace gw::device {

/// A file's pixels, ready for the window.
struct Decoded {
    glm::ivec2 fileSize;
    Image pixels;
    std::vector<Image> mipmaps;
};

namespace {

/// Bytes of pixels decoded at once. Each decoding holds its pixels until they are handed to the driver: this keeps
/// the cores busy with a scene's pages while the peak of a load stays close to what the scene then holds.
constexpr std::size_t decodingBudget = 48 << 20;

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

/// Takes the file's half, in the folder `half` beside it, where the window wants halves and there is one. Only pictures
/// drawn at one texel to a screen unit have a half, as it is all that a window at half size can show of them; the
/// half is a quarter of the memory and four times as quick to decode.
std::filesystem::path HalfOf(const std::filesystem::path& file) {
    return file.parent_path() / "half" / file.filename();
}

Decoded Decode(const Window& window, const std::filesystem::path& file, bool halfWanted) {
    const std::filesystem::path half = HalfOf(file);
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

    bool HasAny() {
        const std::lock_guard lock(mutex);
        return !ids.empty();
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

/// Files being decoded, each on a thread of its own, and those that wait for room within the budget.
class Renderer::Decodings {
public:
    using Job = std::function<Decoded()>;

    bool Contains(TextureId id) const {
        return running.contains(id) || std::ranges::count(waiting, id, &Waiting::id) != 0;
    }

    void Add(TextureId id, std::size_t bytes, Job job) {
        waiting.push_back({id, bytes, std::move(job)});
        StartWhatFits();
    }

    /// The next file to be decoded, in the order that they end: none when none is left, or when none has ended yet
    /// and it is not to wait. Throws what the decoding threw.
    /// The room of the one before is given back only now, once its pixels have been handed over and freed.
    std::optional<std::pair<TextureId, Decoded>> Next(bool wait) {
        runningBytes -= std::exchange(handedOverBytes, 0);
        StartWhatFits();
        if (running.empty() || (!wait && !arrivals.HasAny())) return std::nullopt;
        const TextureId id = arrivals.Next();
        auto ended = running.extract(id);
        handedOverBytes = ended.mapped().bytes;
        return std::pair{id, ended.mapped().result.get()};
    }

private:
    struct Waiting {
        TextureId id;
        std::size_t bytes;
        Job job;
    };
    struct Running {
        std::size_t bytes;
        std::future<Decoded> result;
    };

    /// One at least, however large.
    void StartWhatFits() {
        while (!waiting.empty() && (runningBytes == 0 || runningBytes + waiting.front().bytes <= decodingBudget)) {
            Waiting next = std::move(waiting.front());
            waiting.pop_front();
            runningBytes += next.bytes;
            running[next.id] = {next.bytes,
                                std::async(std::launch::async, [this, id = next.id, job = std::move(next.job)] {
                                    const SdlThreadData sdlThreadData;
                                    const Arrivals::Announcement announcement{arrivals, id};
                                    return job();
                                })};
        }
    }

    /// Outlives the threads, which the futures wait for.
    Arrivals arrivals;
    std::deque<Waiting> waiting;
    std::map<TextureId, Running> running;
    /// Of those running and of the one last handed over.
    std::size_t runningBytes = 0;
    std::size_t handedOverBytes = 0;
};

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
    /// Prepared for the scene that is being made or shown.
    bool isWanted = false;
};

Renderer::Renderer(std::filesystem::path assetsFolder)
    : assetsFolder(std::move(assetsFolder)), slots(1), decodings(std::make_unique<Decodings>()) {
    // Textures come and go in large blocks.
    ReturnLargeBlocks();
}

Renderer::~Renderer() = default;

TextureId Renderer::LoadTexture(const std::filesystem::path& path) {
    const std::filesystem::path file = assetsFolder / path;
    if (const auto known = idsByPath.find(file); known != idsByPath.end()) return known->second;
    if (!std::filesystem::is_regular_file(file)) throw Error(fmt::format("The picture {} is missing", file.string()));
    slots.push_back({.file = file});
    ++slotsGeneration;
    return idsByPath[file] = static_cast<TextureId>(slots.size() - 1);
}

float Renderer::AlphaAt(TextureId texture, int x, int y) {
    Slot& slot = slots.at(texture);
    if (slot.file.empty()) return 1;
    if (!slot.mask) slot.mask.emplace(LoadImage(slot.file));
    return slot.mask->At(x, y);
}

void Renderer::EvictUnused() {
    for (Slot& slot : slots) {
        slot.isOnNotice = !slot.file.empty();
        slot.isWanted = false;
    }
    isSceneStarting = true;
}

void Renderer::Prepare(TextureId texture) {
    slots.at(texture).isWanted = true;
    FollowWindowSize();
    // A new scene's pages wait for the old scene's to be freed, so that the two are not held at once.
    if (!isSceneStarting) StartDecoding(texture);
}

TextureId Renderer::AddTexture(TextureSource& source) {
    slots.push_back({.source = &source});
    ++slotsGeneration;
    return static_cast<TextureId>(slots.size() - 1);
}

void Renderer::RemoveTexture(TextureId texture) {
    slots.at(texture) = {};
    ++slotsGeneration;
}

void Renderer::Attach(Window& target) {
    window = &target;
}

void Renderer::ReloadAll() {
    for (Slot& slot : slots) slot.texture.reset();
    ++slotsGeneration;
    shown.Forget();
}

bool Renderer::Present(const DrawList& list) {
    if (!window) return false;
    if (!MustDraw(list) && !shown.Differs(list, window->PixelDensity())) return false;
    Draw(list);
    window->Show();
    shown.Keep(list);
    ++presentCount;
    return true;
}

bool Renderer::MustDraw(const DrawList& list) const {
    // A new scene's first frame also frees the old scene's pages and decodes what the new one has prepared.
    return window &&
           (!shown.IsKnown() || isSceneStarting || window->WantsHalves() != halvesWanted || HasNewTexels(list));
}

bool Renderer::HasNewTexels(const DrawList& list) const {
    if (texelCheck.list != list.Generation() || texelCheck.slots != slotsGeneration) CheckTexelsOf(list);
    return texelCheck.anyMissing || std::ranges::any_of(texelCheck.sources, &TextureSource::HasChanges);
}

void Renderer::CheckTexelsOf(const DrawList& list) const {
    texelCheck.list = list.Generation();
    texelCheck.slots = slotsGeneration;
    texelCheck.anyMissing = false;
    texelCheck.sources.clear();
    for (const DrawList::Batch& batch : list.Batches()) {
        const Slot& slot = slots[batch.texture];
        texelCheck.anyMissing |= !slot.texture && (slot.source || !slot.file.empty());
        if (slot.source && std::ranges::count(texelCheck.sources, slot.source) == 0) {
            texelCheck.sources.push_back(slot.source);
        }
    }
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
        const Slot& slot = slots[batch.texture];
        window->Draw(batch, list.Vertices(), slot.texture.get(), slot.texelSpace);
    }
}

void Renderer::PrepareTextures(const DrawList& list) {
    FollowWindowSize();
    for (const DrawList::Batch& batch : list.Batches()) {
        Slot& slot = slots.at(batch.texture);
        slot.isOnNotice = false;
        if (slot.source) Paint(slot);
    }
    bool evicted = false;
    for (Slot& slot : slots) {
        // The mask stays: it is small, and decoding its picture again would hold up the next tap.
        if (!std::exchange(slot.isOnNotice, false) || slot.isWanted || !slot.texture) continue;
        slot.texture.reset();
        evicted = true;
    }
    // The allocator would keep the room of the textures' smaller copies, which the new pages are not decoded into.
    if (evicted) GiveBackFreeRoom();
    LoadMissingFiles(list);
    // Textures were made, painted anew and freed.
    ++slotsGeneration;
}

/// Drops what was decoded for the window's size before, once it is resized across the size that takes halves.
void Renderer::FollowWindowSize() {
    if (!window || window->WantsHalves() == halvesWanted) return;
    halvesWanted = !halvesWanted;
    while (decodings->Next(true)) {
    }
    for (Slot& slot : slots) {
        if (!slot.file.empty()) slot.texture.reset();
        if (slot.isWanted) StartDecoding(static_cast<TextureId>(&slot - slots.data()));
    }
    ++slotsGeneration;
}

/// A scene's first frame needs several atlases, which are decoded and shrunk side by side; it also waits for those
/// that the scene has had prepared. A later frame waits only for what it draws and has not been prepared in time. Only
/// uploads are left to this thread, which the graphics context belongs to; it takes each atlas as soon as it is ready.
void Renderer::LoadMissingFiles(const DrawList& list) {
    const auto start = std::chrono::steady_clock::now();
    std::set<TextureId> needed;
    for (const DrawList::Batch& batch : list.Batches()) {
        const Slot& slot = slots.at(batch.texture);
        if (!slot.texture && !slot.file.empty()) needed.insert(batch.texture);
    }
    const bool waitsForAll = std::exchange(isSceneStarting, false);
    for (std::size_t id = 0; waitsForAll && id < slots.size(); ++id) {
        if (slots[id].isWanted) StartDecoding(static_cast<TextureId>(id));
    }
    for (const TextureId id : needed) StartDecoding(id);
    bool received = false;
    while (auto arrival = decodings->Next(waitsForAll || !needed.empty())) {
        const bool isNeeded = needed.erase(arrival->first) != 0;
        Receive(arrival->first, arrival->second, isNeeded);
        received = true;
    }
    // The allocator would keep the room that each of those threads used.
    if (received) GiveBackFreeRoom();
    decodeWait = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Renderer::StartDecoding(TextureId texture) {
    const Slot& slot = slots.at(texture);
    if (!window || slot.texture || slot.file.empty() || decodings->Contains(texture)) return;
    // The pixels and the driver's copy of them are the first blocks to want huge pages.
    AllowHugePages();
    const bool fromHalf = halvesWanted && std::filesystem::is_regular_file(HalfOf(slot.file));
    const glm::ivec2 size = PngSize(fromHalf ? HalfOf(slot.file) : slot.file);
    const auto bytes = static_cast<std::size_t>(size.x) * size.y * Image::channels;
    decodings->Add(texture, bytes, [&window = *window, file = slot.file, halves = halvesWanted] {
        return Decode(window, file, halves);
    });
}

/// Unless the file has been evicted meanwhile.
void Renderer::Receive(TextureId texture, const Decoded& decoded, bool isNeeded) {
    Slot& slot = slots[texture];
    if (!isNeeded && !slot.isWanted) return;
    slot.texture = window->CreateTextureWithMipmaps(decoded.pixels, decoded.mipmaps);
    slot.texelSpace = decoded.fileSize;
}

void Renderer::Paint(Slot& slot) {
    const bool blank = !slot.texture || slot.source->Size() != slot.texelSpace;
    if (blank) {
        // The old texture goes first, so that the two are never held at once.
        slot.texture.reset();
        slot.texelSpace = slot.source->Size();
        slot.texture = window->CreateTexture(slot.texelSpace);
    }
    const auto upload = [&](glm::ivec2 topLeft, Image pixels) {
        window->Upload(slot.texture.get(), topLeft, window->ToOwnFormat(std::move(pixels)));
    };
    slot.source->Paint(upload, blank);
}

}  // namespace gw::device
