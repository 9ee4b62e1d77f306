#pragma once

#include "music/synth/Audio.h"

#include <algorithm>

namespace glimmora::tools {

/// A two-pole state-variable filter with trapezoidal integrators, which stays stable however fast it is swept.
class Filter {
public:
    explicit Filter(float frequency) { tune(frequency); }

    /// A resonance of 0 is flat; towards 1 the filter rings.
    void tune(float frequency, float resonance = 0)
    {
        constexpr float HIGHEST = 0.45f * SAMPLE_RATE;
        gain_ = std::tan(TURN / 2 * std::min(frequency, HIGHEST) / SAMPLE_RATE);
        damping_ = std::numbers::sqrt2_v<float> * (1 - resonance);
        scale_ = 1 / (1 + gain_ * (gain_ + damping_));
    }

    Frame lowpass(Frame input) { return step(input).low; }
    Frame highpass(Frame input) { return step(input).high; }

private:
    struct Outputs {
        Frame low;
        Frame high;
    };

    Outputs step(Frame input)
    {
        // Far below hearing; it keeps the states out of the slow subnormal numbers during silence.
        constexpr float BIAS = 1e-15f;
        const Frame high = (input + BIAS - (damping_ + gain_) * band_ - low_) * scale_;
        const Frame band = gain_ * high + band_;
        const Frame low = gain_ * band + low_;
        band_ = gain_ * high + band + BIAS;
        low_ = gain_ * band + low;
        return {low, high};
    }

    float gain_;
    float damping_;
    float scale_;
    Frame band_{0};
    Frame low_{0};
};

} // namespace glimmora::tools
