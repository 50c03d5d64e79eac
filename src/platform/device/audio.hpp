#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace gw::device {

enum class Mixer {
    Sound,
    /// Streams its clip, one at a time: a new one replaces the last.
    Music,
    /// For a video's sound, which is heard while the other two are muted.
    Video,
};

/// One playing of a clip. Never 0 and never reused, so a stale one is harmless.
using VoiceId = std::uint64_t;

struct PlayOptions {
    bool loop = false;
    /// From 0 to 1, on top of the mixer's volume.
    float gain = 1;
};

class AudioOutput;

/// Plays Ogg Vorbis clips, named by their path in the asset folder. Voices follow the clock, heard or not.
class Audio {
public:
    Audio(std::filesystem::path assetsFolder, std::function<double()> clock, std::unique_ptr<AudioOutput> output);
    ~Audio();

    /// Throws if the clip is missing or damaged.
    VoiceId Play(const std::string& clip, Mixer mixer, PlayOptions options = {});
    void Stop(VoiceId voice);
    void Pause(VoiceId voice);
    void Resume(VoiceId voice);
    /// False once paused, stopped or over.
    bool IsPlaying(VoiceId voice) const;

    bool HasClip(const std::string& clip) const;
    /// In seconds. Throws if the clip is missing or damaged.
    float ClipLength(const std::string& clip);

    /// 0 dB is full volume.
    void SetVolume(Mixer mixer, float decibels);
    float Volume(Mixer mixer) const;

    /// Holds every voice where it is. The device does this while in the background.
    void SetSuspended(bool suspended);

private:
    struct Voice {
        Mixer mixer;
        float gain;
        double endsAt;
        std::optional<double> pausedAt;
    };

    double Now() const;
    bool IsOver(const Voice& voice) const;
    float Loudness(const Voice& voice) const;

    std::filesystem::path assetsFolder;
    std::function<double()> clock;
    std::unique_ptr<AudioOutput> output;
    std::map<std::string, float> lengths;
    std::map<VoiceId, Voice> voices;
    std::array<float, 3> volumes{};
    VoiceId lastVoice = 0;
    std::optional<double> suspendedAt;
    double secondsSuspended = 0;
};

}  // namespace gw::device
