#pragma once

#include "backends/native/sound/SoundDevice.h"
#include "backends/native/sound/Voice.h"
#include "platform/Mixer.h"

namespace glimmora {

/// Adds up the voices for the device. It runs whatever the frame loop is doing.
class VoiceMixer {
public:
    /// The voice sounds until it is over or nobody holds it.
    void add(const std::shared_ptr<Voice>& voice);
    void stopAll();
    void recentOutput(std::span<Stereo> frames) const;

    SoundTransform transform() const;
    void setTransform(SoundTransform transform);
    bool held() const { return device_.held(); }

private:
    void mix(std::span<Stereo> output);

    mutable std::mutex mutex_;
    std::vector<std::weak_ptr<Voice>> voices_;
    SoundTransform transform_;
    boost::circular_buffer<Stereo> recent_{Mixer::RECENT_FRAMES, Stereo{}};
    /// Last, so that its thread starts after the rest exists and ends before the rest goes.
    SoundDevice device_{[this](std::span<Stereo> output) { mix(output); }};
};

} // namespace glimmora
