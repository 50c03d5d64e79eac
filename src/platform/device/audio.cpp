/*
 * Tracks which sounds are playing by arithmetic on a clock, without asking the output. Play notes
 * when a voice will end, and the other methods compare that with Now, which stands still during a
 * suspension. Pausing one voice and suspending them all are kept apart, so that ending one does
 * not undo the other.
 */
#include "platform/device/audio.hpp"

#include <limits>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/device/audio_output.hpp"
#include "platform/device/error.hpp"

namespace gw::device {
namespace {

float ReadLength(const std::filesystem::path& file) {
    OggVorbis_File vorbis{};
    if (ov_fopen(file.c_str(), &vorbis) != 0) {
        throw Error(fmt::format("The sound {} is missing or damaged", file.string()));
    }
    const double seconds = ov_time_total(&vorbis, -1);
    ov_clear(&vorbis);
    // The library returns a negative number when it cannot tell the length. That becomes 0, and an
    // unlooped voice then counts as over at once.
    return static_cast<float>(std::max(seconds, 0.0));
}

}  // namespace

Audio::Audio(std::filesystem::path assetsFolder, std::function<double()> clock, std::unique_ptr<AudioOutput> output)
    : assetsFolder(std::move(assetsFolder)), clock(std::move(clock)), output(std::move(output)) {}

// Defined here because deleting the output needs its complete type.
Audio::~Audio() = default;

VoiceId Audio::Play(const std::string& clip, Mixer mixer, PlayOptions options) {
    // Comes first because it throws for a missing or damaged file, before any voice has been
    // touched.
    const float length = ClipLength(clip);
    std::erase_if(voices, [&](const auto& entry) {
        const Voice& other = entry.second;
        return IsOver(other) || (mixer == Mixer::Music && other.mixer == Mixer::Music);
    });

    // A looped voice ends at infinity, which stays infinite when a pause is added to it.
    const Voice voice{mixer, options.gain, options.loop ? std::numeric_limits<double>::infinity() : Now() + length};
    voices.emplace(++lastVoice, voice);
    output->Start(lastVoice, clip, mixer, options.loop, Loudness(voice));
    // Now is frozen while suspended, so a voice started then loses none of its length.
    if (suspendedAt) output->SetPaused(lastVoice, true);
    return lastVoice;
}

void Audio::Stop(VoiceId voice) {
    if (voices.erase(voice) > 0) output->Stop(voice);
}

void Audio::Pause(VoiceId voice) {
    // A second pause is ignored, as it would move the moment at which the first began.
    if (!IsPlaying(voice)) return;
    voices.at(voice).pausedAt = Now();
    output->SetPaused(voice, true);
}

void Audio::Resume(VoiceId voice) {
    const auto found = voices.find(voice);
    if (found == voices.end() || !found->second.pausedAt) return;
    // Moves the end by the length of the pause: due at 10, paused at 4 and resumed at 7, the voice
    // ends at 13, with 6 seconds left as before.
    found->second.endsAt += Now() - *found->second.pausedAt;
    found->second.pausedAt.reset();
    // During a suspension the voice stays silent, and SetSuspended starts it later.
    output->SetPaused(voice, suspendedAt.has_value());
}

bool Audio::IsPlaying(VoiceId voice) const {
    const auto found = voices.find(voice);
    return found != voices.end() && !found->second.pausedAt && !IsOver(found->second);
}

bool Audio::HasClip(const std::string& clip) const {
    return lengths.contains(clip) || std::filesystem::is_regular_file(assetsFolder / clip);
}

float Audio::ClipLength(const std::string& clip) {
    if (const auto known = lengths.find(clip); known != lengths.end()) return known->second;
    return lengths[clip] = ReadLength(assetsFolder / clip);
}

void Audio::SetVolume(Mixer mixer, float decibels) {
    volumes.at(static_cast<std::size_t>(mixer)) = decibels;
    for (const auto& [id, voice] : voices) output->SetLoudness(id, Loudness(voice));
}

float Audio::Volume(Mixer mixer) const {
    return volumes.at(static_cast<std::size_t>(mixer));
}

void Audio::SetSuspended(bool suspended) {
    if (suspended == suspendedAt.has_value()) return;
    if (suspended) {
        // Holds the raw clock, not Now, which takes the earlier suspensions off by itself.
        suspendedAt = clock();
    } else {
        secondsSuspended += clock() - *suspendedAt;
        suspendedAt.reset();
    }
    for (const auto& [id, voice] : voices) output->SetPaused(id, suspended || voice.pausedAt);
}

// Suspended from 10 to 15, this gives 10 when the clock says 12, and 11 when it says 16.
double Audio::Now() const {
    return (suspendedAt ? *suspendedAt : clock()) - secondsSuspended;
}

bool Audio::IsOver(const Voice& voice) const {
    return !voice.pausedAt && Now() >= voice.endsAt;
}

float Audio::Loudness(const Voice& voice) const {
    // Decibels to a factor: 0 leaves the gain as it is, -20 makes it a tenth, and whatever exceeds
    // 1 is cut to 1.
    const float loudness = voice.gain * std::pow(10.0f, Volume(voice.mixer) / 20);
    return loudness > 0 ? std::min(loudness, 1.0f) : 0;
}

}  // namespace gw::device
