#include "platform/device/audio_output.hpp"

#include <cstdio>

#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include "platform/device/music_stream.hpp"
#include "platform/device/sdl.hpp"

namespace gw::device {
namespace {

constexpr int sampleRate = 44100;
/// The mixer wakes once a buffer even while silent: a shorter one costs 1% of a core in the background.
constexpr int bufferSamples = 2048;
constexpr int channelCount = 64;

/// ALSA would explain each failed attempt to find a card on the standard error; the game says it once, its own way.
void IgnoreSoundDriverComplaint(const char*, int, const char*, int, const char*, ...) {}

int ToMixVolume(float loudness) {
    return static_cast<int>(std::lround(loudness * MIX_MAX_VOLUME));
}

/// What the mixer plays, in the format that a music stream decodes to; a rate of 0 where it plays another.
MusicStream::Format StreamFormat() {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS) return {0, 0};
    return {rate, channels};
}

/// Runs on the mixer's thread, which the mixer's lock keeps from the main thread's changes of stream.
void MixMusic(void* stream, Uint8* out, int bytes) {
    static_cast<MusicStream*>(stream)->MixInto(out, bytes);
}

class Loudspeaker final : public AudioOutput {
public:
    explicit Loudspeaker(std::filesystem::path assetsFolder) : assetsFolder(std::move(assetsFolder)) {
        if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) != 0) ThrowSdlError(failure);
        Mix_AllocateChannels(channelCount);
        streamFormat = StreamFormat();
    }

    ~Loudspeaker() override {
        StopMusic();
        chunks.clear();
        Mix_CloseAudio();
    }

    void Start(VoiceId voice, const std::string& clip, Mixer mixer, bool loop, float loudness) override {
        if (mixer == Mixer::Music) {
            StartMusic(voice, clip, loop, loudness);
        } else {
            StartChunk(voice, clip, loop, loudness);
        }
    }

    void Stop(VoiceId voice) override {
        if (voice == musicVoice) StopMusic();
        if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
    }

    void SetPaused(VoiceId voice, bool paused) override {
        if (voice == musicVoice && stream) stream->paused = paused;
        if (voice == musicVoice && !stream) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        if (const auto channel = ChannelOf(voice)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
    }

    void SetLoudness(VoiceId voice, float loudness) override {
        if (voice == musicVoice && stream) stream->volume = ToMixVolume(loudness);
        if (voice == musicVoice && !stream) Mix_VolumeMusic(ToMixVolume(loudness));
        if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, ToMixVolume(loudness));
    }

private:
    static constexpr std::string_view failure = "Cannot open the audio device";

    /// Tracks in the mixer's own rate and channels play from a stream of ours; others through the mixer's music.
    void StartMusic(VoiceId voice, const std::string& clip, bool loop, float loudness) {
        StopMusic();
        const std::filesystem::path file = assetsFolder / clip;
        if ((stream = MusicStream::Open(file, streamFormat, loop))) {
            musicVoice = voice;
            SetLoudness(voice, loudness);
            Mix_HookMusic(MixMusic, stream.get());
            return;
        }
        music.reset(Mix_LoadMUS(file.c_str()));
        if (!music) return;
        musicVoice = voice;
        SetLoudness(voice, loudness);
        Mix_PlayMusic(music.get(), loop ? -1 : 1);
        SetPaused(voice, false);
    }

    /// The mixer lets go of the stream before it is freed.
    void StopMusic() {
        if (stream) Mix_HookMusic(nullptr, nullptr);
        stream.reset();
        music.reset();
    }

    void StartChunk(VoiceId voice, const std::string& clip, bool loop, float loudness) {
        auto& chunk = chunks[clip];
        if (!chunk) chunk.reset(Mix_LoadWAV((assetsFolder / clip).c_str()));
        const int channel = Mix_GroupAvailable(-1);
        if (!chunk || channel < 0) return;
        channelVoices.at(channel) = voice;
        SetLoudness(voice, loudness);
        Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0);
    }

    std::optional<int> ChannelOf(VoiceId voice) const {
        const auto found = std::ranges::find(channelVoices, voice);
        if (found == channelVoices.end()) return std::nullopt;
        return static_cast<int>(found - channelVoices.begin());
    }

    SdlSubsystem subsystem{SDL_INIT_AUDIO, failure};
    std::filesystem::path assetsFolder;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> chunks;
    std::array<VoiceId, channelCount> channelVoices{};
    Owned<Mix_Music, Mix_FreeMusic> music;
    std::unique_ptr<MusicStream> stream;
    MusicStream::Format streamFormat{0, 0};
    VoiceId musicVoice = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenLoudspeaker(const std::filesystem::path& assetsFolder) {
    snd_lib_error_set_handler(IgnoreSoundDriverComplaint);
    try {
        return std::make_unique<Loudspeaker>(assetsFolder);
    } catch (const Error&) {
        std::fputs("goldwall: there is no sound device, so the game plays without sound\n", stderr);
        return std::make_unique<AudioOutput>();
    }
}

}  // namespace gw::device
