#pragma once

#include "backends/native/NativeNetwork.h"
#include "backends/native/sound/VoiceMixer.h"

namespace glimmora {

/// Sound in a window. One thread decodes and another plays, so a slow frame is never heard. It must outlive its sounds.
class NativeMixer final : public Mixer {
public:
    NativeMixer(NativeNetwork& network, const LocalFiles& files) : network_(network), files_(files) {}

    std::unique_ptr<Sound> stream(const std::string& url, double bufferTime) override;
    std::unique_ptr<Sound> open(std::shared_ptr<const Bytes> file) override;

    void stopAll() override { voices_.stopAll(); }
    void recentOutput(std::span<Stereo> frames) override { voices_.recentOutput(frames); }
    SoundTransform transform() const override { return voices_.transform(); }
    void setTransform(SoundTransform transform) override { voices_.setTransform(transform); }

private:
    NativeNetwork& network_;
    const LocalFiles& files_;
    DecoderThread decoder_;
    VoiceMixer voices_;
};

} // namespace glimmora
