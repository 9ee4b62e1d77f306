#pragma once

#include "audio/analysis/FFT2.h"
#include "audio/analysis/Spectrum.h"
#include "audio/sound/SoundControl.h"

#include <deque>

namespace glimmora {

/// Turns sound into what the picture moves to: 64 bands, a loudness envelope and two peak levels.
class BandAnalyser {
public:
    static constexpr unsigned LOG_N = 9;
    static constexpr std::size_t FFT2_SAMPLES = 1 << LOG_N;
    static constexpr unsigned STRETCH = 8;
    static constexpr int TOTAL_FAKE_SPIKES_PER_FRAME = 3;
    static constexpr std::size_t TOTAL_SAMPLES = 64;
    static constexpr std::size_t TOTAL_SAMPLES_FOR_DECIBEL_AVERAGE = 30;

    /// The mixer's spectrum, interface sounds included.
    static constexpr const char* MODE_COMPUTE_SPECTRUM = "modeComputesPectrum";
    /// The song's own waveform.
    static constexpr const char* MODE_EXTRACT = "modeExtract";
    /// Random bumps as high as the song's peak level.
    static constexpr const char* MODE_FAKE = "modeFake";
    /// Every band at a fixed brightness.
    static constexpr const char* MODE_FULL_ON = "modeFullOn";

    using Bands = std::array<double, TOTAL_SAMPLES>;

    std::string soundAnalyzerMode = MODE_FAKE;
    double decibel = 0;                    ///< the loudness envelope
    double amplitudeScale = 1;             ///< the height of the fake bumps
    double threshold = 1;                  ///< multiplies amplitudeScale in every fake frame
    double diminishRate = 0.97;            ///< what is left of a band, and of the envelope, after a frame
    double scaleDifferenceThreshold = 1.5; ///< a band jumps only to more than this many times its value

    /// The smoothed bands, normally 0 to 1. They change in place at every step.
    const Bands& sampleVector() const { return smoothed_; }
    double leftPeak() const { return leftPeak_; }
    double rightPeak() const { return rightPeak_; }

protected:
    /// One step. `song` is none before the first.
    void analyse(SoundControl* song);
    void toggleMode();

private:
    void readSpectrum();
    void readWaveform(SoundControl* song);
    void drawBumps(const SoundControl* song);
    void smoothBands();
    void followLoudness();
    void followPeaks(const SoundControl* song);

    Bands raw_{};
    Bands smoothed_{};
    double leftPeak_ = 0;
    double rightPeak_ = 0;
    double amplifier_ = 1; ///< infinite after nothing but silence
    std::deque<double> decibelHistory_;
    FFT2 fft_{LOG_N};
    Spectrum spectrum_{STRETCH};
};

} // namespace glimmora
