/*
 * Brings a finished mix to its final level. Rumble is filtered off first, so that it counts in no
 * measurement, and then one gain is applied to the whole. A sound with a set peak takes that gain
 * from its highest sample. A song takes it from its loudest passage and then goes through a
 * limiter, since the gain may push peaks over the ceiling. The fade over the tail comes last.
 */
#include "music/mix/Mastering.h"

#include "music/synth/Filter.h"

#include <algorithm>

namespace glimmora::tools {
namespace {

constexpr float SONG_DECIBELS = -14.0f; ///< Of the loudest passage, as the ear weighs it.
constexpr double PASSAGE_SECONDS = 12;
constexpr float CEILING_DECIBELS = -2; ///< Leaves room for the overshoot of MP3 coding.
constexpr float RUMBLE = 28;           ///< Hertz.
constexpr float FAINT_BASS = 70;       ///< Hertz; what lies below adds little to loudness.
constexpr double LIMITER_ATTACK_SECONDS = 0.004;
constexpr double LIMITER_RELEASE_SECONDS = 0.06;

float peakOf(Frame frame)
{
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

void amplify(Audio& audio, float gain)
{
    for (Frame& frame : audio)
        frame *= gain;
}

Audio highpassed(Audio audio, float frequency)
{
    Filter filter(frequency);
    for (Frame& frame : audio)
        frame = filter.highpass(frame);
    return audio;
}

/// Turns each peak down to the ceiling, easing the gain both towards the peak and away from it.
void limit(Audio& audio, float ceiling)
{
    std::vector<float> gains(audio.size());
    std::transform(audio.begin(), audio.end(), gains.begin(),
                   [&](Frame frame) { return ceiling / std::max(peakOf(frame), ceiling); });
    // After a dip, lets the gain climb back towards 1 only gradually. Run backwards this prepares
    // for a peak, run forwards it recovers from one. std::min can only lower a gain, so neither
    // pass lets a peak back over the ceiling. A frame at twice the ceiling gets 0.5, and the one
    // before it at most 0.5 + 0.5 / 176, as 4 ms are 176 frames.
    const auto ease = [](auto gain, auto end, double seconds) {
        const float rate = 1.0f / framesIn(seconds);
        for (float held = 1; gain != end; ++gain)
            *gain = held = std::min(*gain, held + (1 - held) * rate);
    };
    ease(gains.rbegin(), gains.rend(), LIMITER_ATTACK_SECONDS);
    ease(gains.begin(), gains.end(), LIMITER_RELEASE_SECONDS);
    for (std::size_t i = 0; i < audio.size(); ++i)
        audio[i] *= gains[i];
}

void fadeOut(Audio& audio, std::size_t frames)
{
    // `frames` must not exceed the audio's length, or the index wraps round. The last frame, at i
    // = 0, gets a gain of 0.
    for (std::size_t i = 0; i < frames; ++i)
        audio[audio.size() - 1 - i] *= glm::smoothstep<float>(0, frames, i);
}

} // namespace

float loudest(const Audio& audio, double seconds)
{
    const std::size_t window = framesIn(seconds);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < audio.size(); ++i) {
        energy += glm::dot(audio[i], audio[i]);
        if (i >= window)
            energy -= glm::dot(audio[i - window], audio[i - window]);
        most = std::max(most, energy);
    }
    // The divisor is the full window even when the audio is shorter, so a brief sound measures
    // lower. Silence gives 0.
    return static_cast<float>(std::sqrt(most / (window * Frame::length())));
}

void master(Audio& audio, const Score& score)
{
    audio = highpassed(std::move(audio), RUMBLE);
    if (score.peak) {
        amplify(audio, fromDecibels(*score.peak) / peakOf(std::ranges::max(audio, {}, peakOf)));
    } else {
        // Only the measured copy loses its bass; the gain goes to the audio that still has it.
        amplify(audio, fromDecibels(SONG_DECIBELS) / loudest(highpassed(audio, FAINT_BASS), PASSAGE_SECONDS));
        limit(audio, fromDecibels(CEILING_DECIBELS));
    }
    fadeOut(audio, framesIn(score.tail));
}

} // namespace glimmora::tools
