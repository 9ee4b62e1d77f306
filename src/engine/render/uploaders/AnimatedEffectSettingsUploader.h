#pragma once

#include "engine/render/uploaders/VectorUploader.h"

namespace glimmora {

struct EffectAmounts {
    double effectAmtWiggle = 0;
    double effectAmtRetroBars = 0;
    double effectAmtSpikeOut = 0;
    double effectAmtBrighten = 0;
};

/// Writes the amounts of the four effects, swelling and ebbing every 12.6 seconds.
class AnimatedEffectSettingsUploader final : public VectorUploader {
public:
    explicit AnimatedEffectSettingsUploader(int firstRegister) : VectorUploader(firstRegister) {}

    EffectAmounts amounts;
    /// The floor of the swell; at 1 there is none.
    double persistance = 0;
    /// Holds the swell at its floor.
    bool supress = false;

    /// Moves the swell on to the present. The first upload does so itself.
    void updateTime();
    void upload(GpuProxy& proxy) override;

private:
    double envelope() const;

    std::optional<double> time_;
};

} // namespace glimmora
