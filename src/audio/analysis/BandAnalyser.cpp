/*
 * Turns sound into 64 smoothed bands, one step per call of analyse(). The mode picks what fills
 * raw_: the mixer's spectrum, the song's waveform or random bumps. smoothBands() then applies the
 * automatic gain and lets the bands jump up and sink slowly. followLoudness() works out the gain
 * only afterwards, so each step is scaled by the loudness up to the step before it.
 */
#include "audio/analysis/BandAnalyser.h"

#include "foundation/config/GlobalSettings.h"
#include "runtime/core/Random.h"
#include "runtime/core/Run.h"
#include "runtime/sound/Levels.h"

#include <numeric>

namespace glimmora {
namespace {

constexpr int bumpSize = 6, halfBump = bumpSize / 2;
/// What is left of the bumps after a frame in which the song does not play.
constexpr double BUMP_DECAY = 0.95;
/// The envelope jumps only to more than this many times its value.
constexpr double LOUDNESS_ATTACK = 1.8;
/// The automatic gain brings the sum of the bands to about this.
constexpr double TARGET_LOUDNESS = 2;
constexpr double PEAK_SHARE = 0.15;

template <class Values>
double sumOf(const Values& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0);
}

} // namespace

void BandAnalyser::toggleMode()
{
    if (soundAnalyzerMode == MODE_COMPUTE_SPECTRUM)
        soundAnalyzerMode = MODE_EXTRACT;
    else if (soundAnalyzerMode == MODE_EXTRACT)
        soundAnalyzerMode = MODE_FAKE;
    else
        soundAnalyzerMode = MODE_COMPUTE_SPECTRUM;
}

void BandAnalyser::analyse(SoundControl* song)
{
    // Returns before the followers, so the envelope, the gain and the peaks stand still in this
    // mode.
    if (soundAnalyzerMode == MODE_FULL_ON) {
        raw_.fill(globalSettings().FFTIdealBrightness);
        smoothed_ = raw_;
        return;
    }

    if (soundAnalyzerMode == MODE_COMPUTE_SPECTRUM)
        readSpectrum();
    else if (soundAnalyzerMode == MODE_EXTRACT)
        readWaveform(song);
    else if (soundAnalyzerMode == MODE_FAKE)
        drawBumps(song);
    smoothBands();
    followLoudness();
    followPeaks(song);
}

void BandAnalyser::readSpectrum()
{
    // Only every fourth value of the left side is used: band 1 reads value 4, band 63 reads value
    // 252.
    const Spectrum::Values values = spectrum_.compute(platform().mixer());
    for (std::size_t band = 0; band < TOTAL_SAMPLES; ++band)
        raw_[band] = values[band * Spectrum::VALUES_PER_SIDE / TOTAL_SAMPLES];
}

void BandAnalyser::readWaveform(SoundControl* song)
{
    if (!song || !song->channel()) {
        raw_.fill(0);
        return;
    }
    const double position = song->channel()->position();
    // With less than a millisecond left, or no length known yet, the raw bands of the step before
    // stay.
    if (song->duration() < position + 1)
        return;

    // What a short block lacks stays silent.
    std::array<Stereo, FFT2_SAMPLES> block{};
    song->extract(block, framesIn(position));
    std::array<double, FFT2_SAMPLES> real{}, imaginary{};
    for (std::size_t n = 0; n < FFT2_SAMPLES; ++n)
        real[n] = (block[n].left + block[n].right) * 0.5;
    // The inverse undoes the forward transform, so apart from rounding these are the samples
    // again, and each band is the mean of 8 of them: 64 * 8 = 512.
    fft_.run(real, imaginary, FFT2::FORWARD);
    fft_.run(real, imaginary, FFT2::INVERSE);
    for (std::size_t band = 0; band < TOTAL_SAMPLES; ++band)
        raw_[band] = sumOf(std::span(real).subspan(band * STRETCH, STRETCH)) / STRETCH;
}

void BandAnalyser::drawBumps(const SoundControl* song)
{
    if (song && song->playing()) {
        const Stereo peaks = song->channel()->peaks();
        amplitudeScale = (peaks.left + peaks.right) * 0.5;
    } else if (song) {
        amplitudeScale *= BUMP_DECAY;
    }
    amplitudeScale *= threshold;

    raw_.fill(0);
    for (int bump = 0; bump < TOTAL_FAKE_SPIKES_PER_FRAME; ++bump) {
        const int first = toInt(randomUnit() * TOTAL_SAMPLES);
        for (int offset = 0; offset < bumpSize; ++offset) {
            double& band = raw_[(first + offset) % TOTAL_SAMPLES];
            // Over the six offsets the height runs 0, 1/3, 2/3, 1, 2/3, 1/3 of amplitudeScale.
            // Where bumps overlap the higher one counts, and one that passes the last band goes on
            // at the first.
            band = std::max(band, amplitudeScale * (halfBump - std::abs(halfBump - offset)) / halfBump);
        }
    }
}

void BandAnalyser::smoothBands()
{
    for (std::size_t band = 0; band < TOTAL_SAMPLES; ++band) {
        // Silence at an infinite gain is NaN, which fails the comparison and so never reaches a band.
        const double value = std::min(raw_[band] * amplifier_, 1.0);
        double& smoothed = smoothed_[band];
        // With the defaults, a band at 0.4 jumps only to a value above 0.6 and otherwise sinks to
        // 0.388.
        smoothed = smoothed * scaleDifferenceThreshold < value ? value : smoothed * diminishRate;
    }
}

void BandAnalyser::followLoudness()
{
    const double loudness = sumOf(raw_);
    decibel = decibel * LOUDNESS_ATTACK < loudness ? loudness : decibel * diminishRate;

    decibelHistory_.push_front(decibel);
    if (decibelHistory_.size() > TOTAL_SAMPLES_FOR_DECIBEL_AVERAGE)
        decibelHistory_.pop_back();
    // The push above keeps the divisor from being 0. An average of 8 gives a gain of 2 / 8 = 0.25.
    amplifier_ = TARGET_LOUDNESS / (sumOf(decibelHistory_) / static_cast<double>(decibelHistory_.size()));
}

void BandAnalyser::followPeaks(const SoundControl* song)
{
    const Stereo peaks = song && song->channel() ? song->channel()->peaks() : Stereo{};
    // A steady peak of 1 settles at 0.15 / 0.85, about 0.18, not at 1.
    leftPeak_ = (leftPeak_ + peaks.left) * PEAK_SHARE;
    rightPeak_ = (rightPeak_ + peaks.right) * PEAK_SHARE;
}

} // namespace glimmora
