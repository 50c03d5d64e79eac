/*
 * Plays a Theora video by keeping its compressed packets in memory and decoding them only when a
 * picture has to be painted. Building a decoder splits the file into packets and uses up the
 * headers, which leaves one packet for each frame. Advancing the clock merely picks the wanted
 * frame; painting then decodes from the last decoded frame or a key frame up to it, and uploads
 * the result as RGBA.
 */
#include "platform/device/video.hpp"

#include <theora/theoradec.h>

#include "platform/device/files.hpp"
#include "platform/device/renderer.hpp"
#include "platform/device/sdl.hpp"

namespace gw::device {
namespace {

using Packet = std::vector<unsigned char>;

bool StartsTheora(const ogg_page& page) {
    const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
    return ogg_page_bos(&page) && body.starts_with("\x80theora");
}

/// The packets of the file's Theora stream: three headers, then one for each frame.
std::vector<Packet> TheoraPackets(std::string_view file) {
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    ogg_sync_init(&sync);
    // The whole file goes in at once, so the page loop never has to stop for more input.
    std::ranges::copy(file, ogg_sync_buffer(&sync, std::ssize(file)));
    ogg_sync_wrote(&sync, std::ssize(file));

    std::vector<Packet> packets;
    bool found = false;
    for (ogg_page page{}; ogg_sync_pageout(&sync, &page) > 0;) {
        if (!found && StartsTheora(page)) found = ogg_stream_init(&stream, ogg_page_serialno(&page)) == 0;
        // Pages of other streams, such as sound, carry another serial number, and the stream
        // refuses them.
        if (!found || ogg_stream_pagein(&stream, &page) != 0) continue;
        for (ogg_packet packet{}; ogg_stream_packetout(&stream, &packet) > 0;) {
            // Copied, because the packet's bytes belong to the stream and later calls may
            // overwrite them.
            packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
    }
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    return packets;
}

ogg_packet View(Packet& packet, bool first = false) {
    // The decoder accepts the first header only when it is marked as the beginning of the stream.
    // A position of -1 means unknown.
    return {.packet = packet.data(), .bytes = std::ssize(packet), .b_o_s = first, .granulepos = -1};
}

}  // namespace

class Video::Decoder final : public TextureSource {
public:
    explicit Decoder(const std::filesystem::path& file) : frames(TheoraPackets(ReadFile(file).value_or(""))) {
        if (!ReadHeaders()) throw Error(fmt::format("The video {} is missing or damaged", file.string()));
    }

    double Length() const { return static_cast<double>(frames.size()) / FramesPerSecond(); }
    void Seek(double seconds) {
        // Rounds down and stops at the last frame: with 90 frames at 30 a second, 1.99 s gives
        // frame 59 and 3 s gives 89, not 90.
        wanted = std::min(static_cast<std::ptrdiff_t>(seconds * FramesPerSecond()), std::ssize(frames) - 1);
    }

    glm::ivec2 Size() const override { return {info.pic_width, info.pic_height}; }

    bool HasChanges() const override { return wanted != decoded; }

    void Paint(const Upload& upload, bool blank) override {
        // With `blank` set, an unchanged frame is uploaded again without decoding anything.
        if (wanted == decoded && !blank) return;
        for (std::ptrdiff_t frame = FirstFrameNeeded(); frame <= wanted; ++frame) {
            const ogg_packet packet = View(frames[frame]);
            th_decode_packetin(context.get(), &packet, nullptr);
        }
        decoded = wanted;
        upload({0, 0}, Picture());
    }

private:
    static constexpr std::size_t headerCount = 3;

    bool ReadHeaders() {
        // At least one frame must follow the headers, or `Seek` would have no valid index to stop
        // at.
        if (frames.size() <= headerCount) return false;
        th_comment comment{};
        th_setup_info* setup = nullptr;
        bool good = true;
        for (std::size_t i = 0; good && i < headerCount; ++i) {
            ogg_packet packet = View(frames[i], i == 0);
            good = th_decode_headerin(&info, &comment, &setup, &packet) > 0;
        }
        // Other pixel formats are refused, since `Picture` relies on colour planes of half the
        // width and height.
        if (good && info.pixel_fmt == TH_PF_420) context.reset(th_decode_alloc(&info, setup));
        th_setup_free(setup);
        th_comment_clear(&comment);
        // From here on, an index into `frames` is a frame number.
        frames.erase(frames.begin(), frames.begin() + headerCount);
        return context != nullptr;
    }

    double FramesPerSecond() const { return static_cast<double>(info.fps_numerator) / info.fps_denominator; }

    /// A frame builds on those before it, back to a key frame.
    std::ptrdiff_t FirstFrameNeeded() {
        if (wanted == decoded) return wanted + 1;
        std::ptrdiff_t frame = wanted;
        // With frame 10 decoded and 14 wanted, this goes back to 11, or only to 13 if that is a
        // key frame. Going backwards in time, it stops at a key frame or at 0.
        for (; frame > 0 && frame != decoded + 1; --frame) {
            ogg_packet packet = View(frames[frame]);
            if (th_packet_iskeyframe(&packet) == 1) break;
        }
        return frame;
    }

    Image Picture() {
        th_ycbcr_buffer planes{};
        th_decode_ycbcr_out(context.get(), planes);
        std::vector<std::uint8_t> packed;
        for (int index = 0; index < 3; ++index) {
            const int shrink = index == 0 ? 1 : 2;
            // Colour planes round up, as SDL expects: a width of 225 gives 113.
            const glm::ivec2 size = (Size() + shrink - 1) / shrink;
            const glm::ivec2 origin = glm::ivec2(info.pic_x, info.pic_y) / shrink;
            for (int y = 0; y < size.y; ++y) {
                const unsigned char* row = planes[index].data + (origin.y + y) * planes[index].stride + origin.x;
                packed.insert(packed.end(), row, row + size.x);
            }
        }
        Image image(Size());
        // Left to itself SDL guesses another colour space for tall pictures.
        SDL_SetYUVConversionMode(SDL_YUV_CONVERSION_BT601);
        SDL_ConvertPixels(image.size.x, image.size.y, SDL_PIXELFORMAT_IYUV, packed.data(), image.size.x,
                          SDL_PIXELFORMAT_RGBA32, image.bytes.data(), image.Pitch());
        return image;
    }

    std::vector<Packet> frames;
    th_info info{};
    Owned<th_dec_ctx, th_decode_free> context;
    std::ptrdiff_t wanted = 0;
    // Starts at -1 so that frame 0 counts as a change.
    std::ptrdiff_t decoded = -1;
};

Video::Video(Renderer& renderer, const std::filesystem::path& file, bool loop)
    : renderer(renderer),
      decoder(std::make_unique<Decoder>(file)),
      texture(renderer.AddTexture(*decoder)),
      loop(loop) {}

Video::~Video() {
    // Done while the decoder still exists, as the texture was added with a reference to it.
    renderer.RemoveTexture(texture);
}

void Video::Advance(float seconds) {
    time += std::max(0.0f, seconds);
    // In a loop of 10 s, 10.3 becomes 0.3. Otherwise time stops exactly at the length, which
    // `HasEnded` tests for.
    time = loop ? std::fmod(time, decoder->Length()) : std::min(time, decoder->Length());
    decoder->Seek(time);
}

float Video::Length() const {
    return static_cast<float>(decoder->Length());
}

bool Video::HasEnded() const {
    return !loop && time >= decoder->Length();
}

Vec2 Video::Size() const {
    return decoder->Size();
}

}  // namespace gw::device
