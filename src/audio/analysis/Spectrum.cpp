/*
 * Takes the mixer's latest output, windows and transforms each side by itself, and scales the
 * magnitudes into one row of values. Both sides share the same buffers, so computeSide() clears
 * them before each use.
 */
#include "audio/analysis/Spectrum.h"

#include "runtime/core/Numbers.h"

#include <algorithm>
#include <bit>

namespace glimmora {

// With stretch 8 the transform has 1024 values and frames_ 512, and the trailing zeros of 1024
// give the FFT its 10.
Spectrum::Spectrum(unsigned stretch)
    : real_(stretch * VALUES_PER_SIDE / 2), imaginary_(real_.size()), frames_(real_.size() / 2),
      fft_(std::countr_zero(real_.size()))
{
}

Spectrum::Values Spectrum::compute(Mixer& mixer)
{
    mixer.recentOutput(frames_);
    Values values;
    computeSide(&Stereo::left, std::span(values).first(VALUES_PER_SIDE));
    computeSide(&Stereo::right, std::span(values).last(VALUES_PER_SIDE));
    return values;
}

void Spectrum::computeSide(float Stereo::*side, std::span<float> values)
{
    std::fill(real_.begin(), real_.end(), 0);
    std::fill(imaginary_.begin(), imaginary_.end(), 0);
    const auto length = static_cast<double>(frames_.size());
    for (std::size_t n = 0; n < frames_.size(); ++n) {
        const double hann = 0.5 - 0.5 * std::cos(2 * PI * static_cast<double>(n) / length);
        real_[n] = frames_[n].*side * hann;
    }
    fft_.run(real_, imaginary_);

    // The root lifts the treble, which in most music is far weaker than the bass, into sight.
    const double fullLevel = length / 4;
    for (std::size_t k = 0; k < values.size(); ++k)
        values[k] = static_cast<float>(std::sqrt(std::hypot(real_[k], imaginary_[k]) / fullLevel));
}

} // namespace glimmora
