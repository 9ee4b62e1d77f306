#pragma once

#include "backends/web/PageFiles.h"
#include "backends/web/Script.h"
#include "platform/Mixer.h"

namespace glimmora {

/// Sound in a page: media elements and Web Audio. A stream has one playhead, so a new channel stops its last.
class WebMixer final : public Mixer {
public:
    explicit WebMixer(const PageFiles& files) : files_(files) {}

    std::unique_ptr<Sound> stream(const std::string& url, double bufferTime) override;
    std::unique_ptr<Sound> open(std::shared_ptr<const Bytes> file) override;
    void stopAll() override;
    void recentOutput(std::span<Stereo> frames) override;

    SoundTransform transform() const override { return transform_; }
    void setTransform(SoundTransform transform) override;

private:
    const PageFiles& files_;
    val script_ = newScriptObject("WebMixer");
    SoundTransform transform_;
};

} // namespace glimmora
