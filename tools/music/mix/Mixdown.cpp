/*
 * Renders a score track by track into one reused stem, scales the stem to its instrument's level
 * and adds it to three sums: the dry mix and the inputs of the echo and the reverberation. The
 * effects then run once on their sums rather than once per track. The pressure of the kick drum is
 * worked out beforehand; it lowers a dry track by that instrument's own amount and the effects by
 * a fixed one.
 */
#include "music/mix/Mixdown.h"

#include "music/mix/Effects.h"
#include "music/mix/Mastering.h"
#include "music/synth/Voice.h"

#include <algorithm>
#include <tuple>

namespace glimmora::tools {
namespace {

constexpr double ECHO_BEATS = 0.75;
constexpr double MOMENT_SECONDS = 0.25; ///< About as long as the ear takes to judge a level.
constexpr float CLOSED_GAIN = 0.45f;
constexpr float OPENNESS_STEPS = 16;
constexpr double DUCK_ONSET_SECONDS = 0.005;
constexpr double DUCK_BEATS = 0.65;
constexpr float REVERB_DUCK = 0.4f;

/// Fills `stem` with the track's notes. Music repeats itself, so each distinct note is synthesised once.
void playTrack(Audio& stem, const Track& track, const Score& score)
{
    std::fill(stem.begin(), stem.end(), Frame(0));
    std::map<std::tuple<int, std::size_t, float>, Audio> played;
    for (Note note : track.notes) {
        const float gain = note.velocity * std::lerp(CLOSED_GAIN, 1.0f, note.openness);
        // Rounding lets a gradual opening reuse sounds: 0.53 becomes 8 / 16 = 0.5. The gain above
        // keeps the exact value and stays out of the stored sound, so notes that differ only in
        // velocity share one.
        note.openness = std::round(note.openness * OPENNESS_STEPS) / OPENNESS_STEPS;
        // The oscillators of such an instrument ignore the note's key, so a common one lets its
        // notes share a sound. It also seeds their noise.
        if (track.instrument.pitch > 0 || track.instrument.wave == Wave::Noise)
            note.key = 1;
        Audio& sound = played[{note.key, framesIn(score.seconds(note.length)), note.openness}];
        if (sound.empty())
            sound = playNote(track.instrument, note, score.seconds(1));

        const std::size_t start = framesIn(score.seconds(note.start));
        // Cuts off what rings past the end of the stem. The note must start within the stem, as
        // the subtraction is unsigned.
        for (std::size_t i = 0; i < std::min(sound.size(), stem.size() - start); ++i)
            stem[start + i] += gain * sound[i];
    }
}

/// For each frame, how hard the kick drum pushes the other instruments aside, from 0 to 1.
std::vector<float> kickPressure(const Score& score, std::size_t frames)
{
    std::vector<float> pressure(frames);
    const auto kick = score.tracks.find("kick");
    if (kick == score.tracks.end())
        return pressure;

    const float onset = framesIn(DUCK_ONSET_SECONDS);
    const std::size_t length = framesIn(score.seconds(DUCK_BEATS));
    for (const Note& note : kick->second.notes) {
        const std::size_t start = framesIn(score.seconds(note.start));
        for (std::size_t i = 0; i < std::min(length, frames - start); ++i) {
            // The lower of two curves: a rise over about 220 frames, since a sudden drop in gain
            // would click, and a smooth fall to 0.
            const float shape = std::min(i / onset, 1 - glm::smoothstep<float>(0, length, i));
            // Taking the maximum instead of the sum keeps overlapping kicks from exceeding 1.
            pressure[start + i] = std::max(pressure[start + i], note.velocity * shape);
        }
    }
    return pressure;
}

} // namespace

Audio mixDown(const Score& score)
{
    const std::size_t frames = framesIn(score.seconds(score.bars * BEATS_PER_BAR) + score.tail);
    const std::vector<float> pressure = kickPressure(score, frames);
    Audio mix(frames), stem(frames), echoes(frames), room(frames);

    for (const auto& [name, track] : score.tracks) {
        const Instrument& instrument = track.instrument;
        playTrack(stem, track, score);
        // Dividing by the measured loudness is what makes `level` independent of the synthesis
        // settings. It needs a stem that is not silent.
        const Frame gains = panned(instrument.pan) * fromDecibels(instrument.level) / loudest(stem, MOMENT_SECONDS);
        for (std::size_t i = 0; i < frames; ++i) {
            const Frame frame = stem[i] * gains;
            mix[i] += frame * (1 - instrument.duck * pressure[i]);
            // The effects are fed before ducking, because their output is ducked below, tails
            // included.
            echoes[i] += frame * instrument.echo;
            room[i] += frame * instrument.reverb;
        }
    }

    echo(echoes, score.seconds(ECHO_BEATS));
    reverberate(room, score.room);
    // At full pressure the effects keep 0.6 of their level.
    for (std::size_t i = 0; i < frames; ++i)
        mix[i] += (echoes[i] + room[i]) * (1 - REVERB_DUCK * pressure[i]);
    return mix;
}

} // namespace glimmora::tools
