#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace gw::device {

/// A track decoded ahead in blocks of most of a second, for the mixer to take a little at a time. Decoding a block
/// at once finds the decoder's tables in the cache, which decoding each buffer's worth at its own wake-up does not:
/// that costs about twice as much.
class MusicStream {
public:
    /// 16-bit samples in the machine's byte order, channels side by side: the mixer's own format.
    struct Format {
        int rate;
        int channels;
    };

    /// Nothing if the file is missing or damaged, or has another rate or count of channels than `format`.
    static std::unique_ptr<MusicStream> Open(const std::filesystem::path& file, Format format, bool loop);
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    /// Adds the next `bytes` of the track into `out`, at the volume; nothing while paused or after the end.
    void MixInto(std::uint8_t* out, int bytes);

    /// From 0 to the mixer's largest, 128. Any thread may set these.
    std::atomic<int> volume = 128;
    std::atomic<bool> paused = false;

private:
    struct Decoder;

    MusicStream(std::unique_ptr<Decoder> decoder, int blockBytes, bool loop);

    /// Refills the block; none is ready at the end of a track that does not loop.
    void DecodeBlock();

    std::unique_ptr<Decoder> decoder;
    std::vector<std::uint8_t> block;
    /// Bytes of the block decoded, and of those mixed.
    std::size_t ready = 0;
    std::size_t taken = 0;
    bool loop;
};

}  // namespace gw::device
