/*
 * Checks playback at three depths: the bookkeeping of voices on the headless device, whose time is
 * moved on by Advance; the loudspeaker output under SDL, with and without a driver that opens; and
 * the music stream that hands out a track piece by piece. The voice tests need no sound, since
 * they ask for IsPlaying and for the loudness given to an output. The stream tests decode the
 * whole track once through vorbisfile and compare the stream's bytes with it, so a lost, repeated
 * or shifted sample shows up as a difference.
 */
#include <thread>

#include <vorbis/vorbisfile.h>

#include "platform/device/audio_output.hpp"
#include "platform/device/device_test.hpp"
#include "platform/device/music_stream.hpp"

namespace gw::device {
namespace {

class DeviceAudio : public DeviceTest {
protected:
    Audio& audio = device.GetAudio();
    // An absolute path, so the same string serves the device's own audio and the Audio objects
    // that tests make with an empty first argument.
    const std::string clip = Sample("half_second.ogg");
};

// The clip lasts half a second. By the pause it has played 0.2 s; the 5 s of pause and the 60 s in
// the background count for nothing, so 0.28 s more brings it to 0.48 s, still playing, and another
// 0.04 s to 0.52 s, past its end. A paused voice reports that it is not playing, though it can be
// resumed.
TEST_F(DeviceAudio, AVoiceLastsItsClipsLengthLeavingOutPausesAndTheBackground) {
    const VoiceId once = audio.Play(clip, Mixer::Sound);
    const VoiceId looping = audio.Play(clip, Mixer::Sound, {.loop = true});
    device.Advance(0.2);
    audio.Pause(once);
    device.Advance(5);
    EXPECT_FALSE(audio.IsPlaying(once));
    audio.Resume(once);
    device.Inject({InputEvent::Type::Background});
    device.Advance(60);
    device.Inject({InputEvent::Type::Foreground});

    device.Advance(0.28);
    EXPECT_TRUE(audio.IsPlaying(once));
    device.Advance(0.04);
    EXPECT_FALSE(audio.IsPlaying(once));
    EXPECT_TRUE(audio.IsPlaying(looping));
    audio.Stop(looping);
    EXPECT_FALSE(audio.IsPlaying(looping));
}

TEST_F(DeviceAudio, ANewTrackReplacesTheLastButNoSound) {
    const VoiceId sound = audio.Play(clip, Mixer::Sound);
    const VoiceId first = audio.Play(clip, Mixer::Music);
    const VoiceId second = audio.Play(clip, Mixer::Music);
    EXPECT_FALSE(audio.IsPlaying(first));
    // The id of a replaced track is stale, and stopping it must not touch the track that took its
    // place.
    audio.Stop(first);
    EXPECT_TRUE(audio.IsPlaying(second));
    EXPECT_TRUE(audio.IsPlaying(sound));
}

TEST_F(DeviceAudio, ABadClipIsNamed) {
    EXPECT_THAT([&] { audio.Play("sounds/none.ogg", Mixer::Sound); }, FailsNaming("none.ogg"));
    // The file exists, so here the failure comes from its contents and not from looking it up.
    EXPECT_THAT([&] { audio.ClipLength(Put("noise.ogg", "OggS?")); }, FailsNaming("noise.ogg"));
}

TEST_F(DeviceAudio, DecibelsReachOnlyTheirOwnMixersVoices) {
    // Start and SetLoudness write to the same entry, so the map holds whatever loudness a voice
    // was given last.
    struct Meter : AudioOutput {
        void Start(VoiceId voice, const std::string&, Mixer, bool, float value) override { loudness[voice] = value; }
        void SetLoudness(VoiceId voice, float value) override { loudness[voice] = value; }
        std::map<VoiceId, float> loudness;
    };
    auto output = std::make_unique<Meter>();
    // Taken before the move below. Ownership passes to the Audio, but the Meter stays at its
    // address, so the reference holds as long as that Audio keeps its output.
    auto& loudness = output->loudness;
    Audio metered(
        "", [] { return 0.0; }, std::move(output));
    const VoiceId sound = metered.Play(clip, Mixer::Sound, {.gain = 0.5f});
    const VoiceId music = metered.Play(clip, Mixer::Music);
    metered.SetVolume(Mixer::Sound, -20);
    // -20 dB is a factor of 10^(-20/20) = 0.1, so the sound at gain 0.5 falls to 0.05, while the
    // music keeps 1.
    EXPECT_FLOAT_EQ(loudness[sound], 0.05f);
    EXPECT_FLOAT_EQ(loudness[music], 1);
}

TEST_F(DeviceAudio, WorksTheSameWithAndWithoutAnAudioDevice) {
    // SDL's dummy driver opens without hardware, and an unknown driver name makes the opening
    // fail. The same calls must give the same answers in both rounds.
    for (const char* driver : {"dummy", "no such driver"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        Audio real(
            "", [] { return 0.0; }, OpenLoudspeaker(""));
        for (int i = 0; i < 100; ++i) real.Play(clip, Mixer::Sound);
        const VoiceId music = real.Play(clip, Mixer::Music);
        EXPECT_TRUE(real.IsPlaying(music));
        real.Stop(music);
        real.SetVolume(Mixer::Music, -60);
        // A track in the mixer's own format plays from a stream, which a new track replaces while it plays.
        const VoiceId streamed = real.Play("assets/sounds/reward_base_upgrade.ogg", Mixer::Music, {.loop = true});
        // Gives the audio thread time to pull pieces from the stream, so that pausing, resuming
        // and replacing it happen while it is in use.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        real.Pause(streamed);
        real.Resume(streamed);
        real.Play("assets/sounds/reward_chapter_complete.ogg", Mixer::Music);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_NEAR(real.ClipLength(clip), 0.5f, 0.01f);
    }
}

TEST_F(DeviceAudio, NoSoundCardIsOneLineOfTheGamesOwn) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "hw:99", 1);
    // Captures the file descriptor itself, so lines that the sound libraries print on their own
    // are caught too and would break the exact comparison.
    testing::internal::CaptureStderr();
    OpenLoudspeaker("");
    const std::string said = testing::internal::GetCapturedStderr();
    unsetenv("AUDIODEV");
    EXPECT_EQ(said, "goldwall: there is no sound device, so the game plays without sound\n");
}

/// A short track in the mixer's own rate and channels, and all of its samples decoded in one go.
class DeviceMusic : public testing::Test {
protected:
    static std::vector<std::uint8_t> DecodeWhole(const std::filesystem::path& file) {
        OggVorbis_File vorbis{};
        EXPECT_EQ(ov_fopen(file.c_str(), &vorbis), 0);
        std::vector<std::uint8_t> all(1 << 16);
        std::size_t filled = 0;
        // ov_read gives the number of bytes read, 0 at the end and a negative number on an error;
        // the last two end the loop without adding to filled.
        for (long read = 1; read > 0; filled += static_cast<std::size_t>(std::max(read, 0L))) {
            // Keeps at least 4096 bytes free for the next read; the buffer starts at 64 KiB and
            // doubles.
            if (all.size() - filled < 4096) all.resize(all.size() * 2);
            int section = 0;
            read = ov_read(&vorbis, reinterpret_cast<char*>(all.data() + filled), 4096, 0, 2, 1, &section);
        }
        ov_clear(&vorbis);
        all.resize(filled);
        return all;
    }

    /// What the mixer would be given, asking for `piece` bytes at a time.
    static std::vector<std::uint8_t> Mix(MusicStream& stream, std::size_t bytes, int piece) {
        // Zeroes are silence in signed samples, so where the stream adds nothing the result stays
        // zero.
        std::vector<std::uint8_t> mixed(bytes);
        // The last piece may be shorter: 100,000 bytes in pieces of 8192 make twelve full ones and
        // one of 1696.
        for (std::size_t at = 0; at < bytes; at += piece) {
            stream.MixInto(mixed.data() + at, static_cast<int>(std::min<std::size_t>(piece, bytes - at)));
        }
        return mixed;
    }

    const std::filesystem::path track = "assets/sounds/reward_base_upgrade.ogg";
    const MusicStream::Format format{44100, 2};
    // Has to stay below track, since fields are initialised in the order of their declaration.
    const std::vector<std::uint8_t> whole = DecodeWhole(track);
};

// Mixes 40,000 bytes past the end, about a quarter of a second at 44,100 frames of 4 bytes. A
// looping stream must go on with the track's first bytes, any other with zeroes. The two piece
// sizes shift where the calls fall against the stream's blocks and the track's end.
TEST_F(DeviceMusic, GivesEveryByteOfTheTrackOnceAcrossItsBlocksThenLoopsOrFallsSilent) {
    ASSERT_GT(whole.size(), 300'000u) << "a track of several blocks";
    for (const bool loop : {false, true}) {
        for (const int piece : {8192, 1000}) {
            const auto stream = MusicStream::Open(track, format, loop);
            ASSERT_TRUE(stream);
            const std::vector<std::uint8_t> mixed = Mix(*stream, whole.size() + 40'000, piece);
            EXPECT_TRUE(std::equal(whole.begin(), whole.end(), mixed.begin())) << loop << " " << piece;
            const auto after = std::span(mixed).subspan(whole.size());
            if (loop) {
                EXPECT_TRUE(std::ranges::equal(after, std::span(whole).first(after.size()))) << piece;
            } else {
                EXPECT_TRUE(std::ranges::all_of(after, [](std::uint8_t byte) { return byte == 0; })) << piece;
            }
        }
    }
}

// Had the pause moved the track on as the muted stretch does, the last piece would match from byte
// 200,000 and not from 100,000.
TEST_F(DeviceMusic, IsSilentWhilePausedOrMutedAndKeepsItsPlace) {
    const auto stream = MusicStream::Open(track, format, false);
    const auto silent = [](const std::vector<std::uint8_t>& bytes) {
        return std::ranges::all_of(bytes, [](std::uint8_t byte) { return byte == 0; });
    };
    stream->paused = true;
    EXPECT_TRUE(silent(Mix(*stream, 100'000, 8192)));
    stream->paused = false;
    stream->volume = 0;
    EXPECT_TRUE(silent(Mix(*stream, 100'000, 8192)));
    stream->volume = 128;
    // A pause holds the track where it was; muted, it plays on unheard.
    const std::vector<std::uint8_t> next = Mix(*stream, 8192, 8192);
    EXPECT_TRUE(std::equal(next.begin(), next.end(), whole.begin() + 100'000));
}

TEST_F(DeviceMusic, OpensOnlyATrackInTheMixersFormat) {
    // A wrong rate, a wrong channel count or a missing file gives an empty result, not an
    // exception.
    EXPECT_FALSE(MusicStream::Open(track, {48000, 2}, true));
    EXPECT_FALSE(MusicStream::Open(track, {44100, 1}, true));
    EXPECT_FALSE(MusicStream::Open("assets/sounds/no such track.ogg", format, true));
    EXPECT_FALSE(MusicStream::Open("tests/platform/device/data/half_second.ogg", format, true));
}

}  // namespace
}  // namespace gw::device
