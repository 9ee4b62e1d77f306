#pragma once

#include "music/synth/Audio.h"

#include <random>

namespace glimmora::tools {

/// A band-limited oscillator. Each wave takes the `step` to the next sample, in cycles, and advances by it.
class Oscillator {
public:
    explicit Oscillator(float phase = 0) : phase_(phase) {}

    float sine(float step, float phaseShift = 0) { return std::sin(TURN * advance(step) + phaseShift); }
    float saw(float step) { return ramp(advance(step), step); }

    float square(float step)
    {
        const float phase = advance(step);
        return ramp(phase, step) - ramp(wrap(phase + 0.5f), step);
    }

private:
    static float wrap(float phase) { return phase - static_cast<float>(static_cast<int>(phase)); }

    /// A rising ramp whose jump is rounded by a polynomial over two samples, which removes most aliasing.
    static float ramp(float phase, float step)
    {
        const float naive = 2 * phase - 1;
        if (phase < step)
            return naive + (1 - phase / step) * (1 - phase / step);
        if (const float left = 1 - phase; left < step)
            return naive - (1 - left / step) * (1 - left / step);
        return naive;
    }

    float advance(float step) { return phase_ = wrap(phase_ + step); }

    float phase_;
};

/// White noise from -1 to 1, the same for a seed on every machine.
class Noise {
public:
    explicit Noise(unsigned seed) : engine_(seed) {}

    float operator()() { return static_cast<float>(engine_()) * (2.0f / static_cast<float>(Engine::max())) - 1; }

private:
    using Engine = std::minstd_rand;
    Engine engine_;
};

} // namespace glimmora::tools
