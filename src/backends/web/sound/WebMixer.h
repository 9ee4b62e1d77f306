#pragma once

#include "platform/Mixer.h"

#include <emscripten/val.h>

namespace glimmora {

/// Sound in a page: media elements and Web Audio, as js/Mixer.js offers them.
class WebMixer final : public Mixer {
public:
    explicit WebMixer(emscripten::val script) : script_(std::move(script)) {}

    std::unique_ptr<Sound> stream(const std::string& url, double bufferTime) override;
    std::unique_ptr<Sound> open(std::shared_ptr<const Bytes> file) override;
    void stopAll() override;
    void recentOutput(std::span<Stereo> frames) override;

    SoundTransform transform() const override { return transform_; }
    void setTransform(SoundTransform transform) override;

private:
    emscripten::val script_;
    SoundTransform transform_;
};

} // namespace glimmora
