/*
 * Decodes an Ogg Vorbis file into a block and mixes that out in pieces of whatever size the caller
 * asks for. Open accepts only a file in the mixer's own format, so nothing is converted later.
 * MixInto reads on from `taken` and has DecodeBlock refill the block once that reaches `ready`. No
 * lock guards the block or these two counts; only the volume and the pause are atomic.
 */
#include "platform/device/music_stream.hpp"

#include <algorithm>

#include <SDL.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace gw::device {
namespace {

constexpr double blockSeconds = 0.75;
constexpr int bytesPerSample = 2;
constexpr int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;

}  // namespace

// Closes the file on each way out of Open and with the stream. A copy would clear the same handle
// twice.
struct MusicStream::Decoder {
    Decoder() = default;
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() { ov_clear(&file); }

    OggVorbis_File file{};
};

std::unique_ptr<MusicStream> MusicStream::Open(const std::filesystem::path& file, Format format, bool loop) {
    auto decoder = std::make_unique<Decoder>();
    // A file that failed to open is left cleared.
    if (ov_fopen(file.c_str(), &decoder->file) != 0) return nullptr;
    const vorbis_info* info = ov_info(&decoder->file, -1);
    if (!info || info->rate != format.rate || info->channels != format.channels) return nullptr;
    const int frameBytes = format.channels * bytesPerSample;
    // Rounded to whole frames: 44100 Hz in stereo gives 33075 frames of 4 bytes, 132300 bytes.
    const int blockBytes = static_cast<int>(blockSeconds * format.rate) * frameBytes;
    return std::unique_ptr<MusicStream>(new MusicStream(std::move(decoder), blockBytes, loop));
}

MusicStream::MusicStream(std::unique_ptr<Decoder> decoder, int blockBytes, bool loop)
    : decoder(std::move(decoder)), block(static_cast<std::size_t>(blockBytes)), loop(loop) {}

MusicStream::~MusicStream() = default;

void MusicStream::MixInto(std::uint8_t* out, int bytes) {
    if (paused) return;
    // Read once, so that one call mixes at one volume.
    const int gain = volume;
    for (int filled = 0; filled < bytes;) {
        if (taken == ready) DecodeBlock();
        // The track has ended, and the rest of `out` stays as it was.
        if (ready == 0) return;
        // With 1000 bytes left in the block, a request for 4096 takes those, decodes, then takes
        // 3096.
        const auto piece = static_cast<int>(std::min<std::size_t>(bytes - filled, ready - taken));
        SDL_MixAudioFormat(out + filled, block.data() + taken, AUDIO_S16SYS, piece, gain);
        filled += piece;
        taken += piece;
    }
}

void MusicStream::DecodeBlock() {
    std::size_t filled = 0;
    // A track that loops but decodes to nothing is let go rather than read again for ever.
    for (bool rewound = false; filled < block.size();) {
        int section = 0;
        auto* to = reinterpret_cast<char*>(block.data() + filled);
        // One call may return far less than was asked for, hence the loop.
        const long read = ov_read(&decoder->file, to, static_cast<int>(block.size() - filled), bigEndian,
                                  bytesPerSample, 1, &section);
        if (read > 0) {
            filled += static_cast<std::size_t>(read);
            // Sound has come since the rewind, so a short track may go round several times within
            // one block.
            rewound = false;
        } else if (read == OV_HOLE) {
            // A gap in the data; decoding carries on behind it.
            continue;
        } else if (!loop || rewound || ov_raw_seek(&decoder->file, 0) != 0) {
            break;
        } else {
            rewound = true;
        }
    }
    ready = filled;
    taken = 0;
}

}  // namespace gw::device
