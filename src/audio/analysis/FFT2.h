#pragma once

#include <span>
#include <vector>

namespace glimmora {

/// One complex value of a transform's working data.
struct FFTElement {
    double re = 0;
    double im = 0;
    FFTElement* next = nullptr;
    unsigned revTgt = 0; ///< where it goes in the result: its index with the bits reversed
};

/// An in-place radix-2 fast Fourier transform, by decimation in frequency. Only the inverse is scaled, by 1/N.
class FFT2 {
public:
    static constexpr bool FORWARD = false, INVERSE = true;

    explicit FFT2(unsigned logN) { init(logN); }
    FFT2(const FFT2&) = delete;
    FFT2& operator=(const FFT2&) = delete;

    /// Prepares for 2^logN values. No run allocates anything.
    void init(unsigned logN);
    /// Throws, and leaves both as they are, if either has fewer than N values.
    void run(std::span<double> real, std::span<double> imaginary, bool inverse = FORWARD);

private:
    void runStage(std::size_t span, double angle);

    std::vector<FFTElement> elements_;
};

} // namespace glimmora
