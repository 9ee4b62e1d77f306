#pragma once

#include "audio/sound/SoundControl.h"

namespace glimmora {

/// A sound from a bundle. It starts by itself after its delay, and never within the call that made it.
class SoundEmbedControl : public SoundControl {
public:
    explicit SoundEmbedControl(const SoundAsset& asset, const SoundVars& options = {});

protected:
    void watch() override;
};

/// A sound file that the program holds in memory, played like one from a bundle.
class SoundByteControl : public SoundEmbedControl {
public:
    explicit SoundByteControl(std::shared_ptr<const Bytes> data, const SoundVars& options = {})
        : SoundEmbedControl(std::move(data), options)
    {
    }
};

} // namespace glimmora
