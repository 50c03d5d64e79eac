#include "platform/device/audio_output.hpp"
#include "platform/device/device_test.hpp"

namespace gw::device {
namespace {

class DeviceAudio : public DeviceTest {
protected:
    Audio& audio = device.GetAudio();
    const std::string clip = Sample("half_second.ogg");
};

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
    audio.Stop(first);
    EXPECT_TRUE(audio.IsPlaying(second));
    EXPECT_TRUE(audio.IsPlaying(sound));
}

TEST_F(DeviceAudio, ABadClipIsNamed) {
    EXPECT_THAT([&] { audio.Play("sounds/none.ogg", Mixer::Sound); }, FailsNaming("none.ogg"));
    EXPECT_THAT([&] { audio.ClipLength(Put("noise.ogg", "OggS?")); }, FailsNaming("noise.ogg"));
}

TEST_F(DeviceAudio, DecibelsReachOnlyTheirOwnMixersVoices) {
    struct Meter : AudioOutput {
        void Start(VoiceId voice, const std::string&, Mixer, bool, float value) override { loudness[voice] = value; }
        void SetLoudness(VoiceId voice, float value) override { loudness[voice] = value; }
        std::map<VoiceId, float> loudness;
    };
    auto output = std::make_unique<Meter>();
    auto& loudness = output->loudness;
    Audio metered(
        "", [] { return 0.0; }, std::move(output));
    const VoiceId sound = metered.Play(clip, Mixer::Sound, {.gain = 0.5f});
    const VoiceId music = metered.Play(clip, Mixer::Music);
    metered.SetVolume(Mixer::Sound, -20);
    EXPECT_FLOAT_EQ(loudness[sound], 0.05f);
    EXPECT_FLOAT_EQ(loudness[music], 1);
}

TEST_F(DeviceAudio, WorksTheSameWithAndWithoutAnAudioDevice) {
    for (const char* driver : {"dummy", "no such driver"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        Audio real(
            "", [] { return 0.0; }, OpenLoudspeaker(""));
        for (int i = 0; i < 100; ++i) real.Play(clip, Mixer::Sound);
        const VoiceId music = real.Play(clip, Mixer::Music);
        EXPECT_TRUE(real.IsPlaying(music));
        real.Stop(music);
        real.SetVolume(Mixer::Music, -60);
        EXPECT_NEAR(real.ClipLength(clip), 0.5f, 0.01f);
    }
}

TEST_F(DeviceAudio, NoSoundCardIsOneLineOfTheGamesOwn) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "hw:99", 1);
    testing::internal::CaptureStderr();
    OpenLoudspeaker("");
    const std::string said = testing::internal::GetCapturedStderr();
    unsetenv("AUDIODEV");
    EXPECT_EQ(said, "goldwall: there is no sound device, so the game plays without sound\n");
}

}  // namespace
}  // namespace gw::device
