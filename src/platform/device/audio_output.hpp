#pragma once

#include "platform/device/audio.hpp"

namespace gw::device {

/// Where voices are heard. This one is silent; `OpenLoudspeaker` gives one that is not.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void Start(VoiceId, const std::string& /*clip*/, Mixer, bool /*loop*/, float /*loudness*/) {}
    virtual void Stop(VoiceId) {}
    virtual void SetPaused(VoiceId, bool) {}
    /// From 0 to 1.
    virtual void SetLoudness(VoiceId, float) {}
};

/// The system's audio device, or a silent output if there is none.
std::unique_ptr<AudioOutput> OpenLoudspeaker(const std::filesystem::path& assetsFolder);

}  // namespace gw::device
