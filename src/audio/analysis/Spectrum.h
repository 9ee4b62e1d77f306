#pragma once

#include "audio/analysis/FFT2.h"
#include "platform/Mixer.h"

#include <array>

namespace glimmora {

/// The spectrum of what the mixer is playing, computed here so that it is the same on every machine.
class Spectrum {
public:
    static constexpr std::size_t VALUES_PER_SIDE = 256;
    /// The left side, lowest frequency first, and then the right. A sine at full level gives 1.
    using Values = std::array<float, 2 * VALUES_PER_SIDE>;

    /// `stretch` is 4, 8 or 16. At 4 the values reach up to 22 kHz, and each doubling spreads the lower half over them.
    explicit Spectrum(unsigned stretch);

    Values compute(Mixer& mixer);

private:
    void computeSide(float Stereo::*side, std::span<float> values);

    std::vector<double> real_;
    std::vector<double> imaginary_;
    /// Half as long as the transform. That makes a tone wide enough to show to a reader of every fourth value.
    std::vector<Stereo> frames_;
    FFT2 fft_;
};

} // namespace glimmora
