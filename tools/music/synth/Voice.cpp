/*
 * Synthesises one note in stereo, in blocks of 16 frames. Pitch, filter cutoff, FM depth and
 * envelope are worked out once per block, and the frames within it come from oscillators and
 * filters that carry their state onwards. Frames must therefore be made in order, and a Voice
 * serves for a single note.
 */
#include "music/synth/Voice.h"

#include "music/synth/Filter.h"
#include "music/synth/Oscillator.h"

namespace glimmora::tools {
namespace {

constexpr int CONTROL_FRAMES = 16; ///< Envelopes and modulation are worked out this often.
constexpr float CONCERT_A = 440;
constexpr int CONCERT_A_KEY = 69;
constexpr float CENTS_PER_OCTAVE = 1200;
constexpr float SEMITONES_PER_OCTAVE = 12;
constexpr float VIBRATO_RATE = 5.3f;
constexpr float VIBRATO_ONSET = 0.35f;
constexpr float STRIKE_SECONDS = 0.011f;
constexpr float RELEASE_CONSTANTS = 6; ///< A release is cut after this many time constants, 52 dB down.
constexpr float CLOSED_OCTAVES = 2.5f; ///< How far the cutoff falls for a note that is not open at all.
constexpr float UNISON_WIDTH = 0.8f;
constexpr float NOISE_WIDTH = 0.4f;
constexpr float LASTING_INDEX = 0.2f; ///< The share of the FM depth that does not fade.

/// Oscillators, then drive, filters and the amplifier.
class Voice {
public:
    // Unless the pitch is fixed, key 60 gives 440 * 2^(-9 / 12), about 261.6 Hz. An openness of 0
    // takes a cutoff of 18000 Hz down to about 3182. Seeding the noise with the key makes a
    // repeated note come out the same.
    Voice(const Instrument& instrument, const Note& note, double beatSeconds)
        : instrument_(instrument), beat_(static_cast<float>(beatSeconds)),
          held_(static_cast<float>(note.length * beatSeconds)),
          frequency_(instrument.pitch > 0 ? instrument.pitch
                                          : CONCERT_A * std::exp2((note.key - CONCERT_A_KEY) / SEMITONES_PER_OCTAVE)),
          cutoff_(instrument.cutoff * std::exp2(CLOSED_OCTAVES * (note.openness - 1))), noise_(note.key),
          lowpass_(cutoff_), highpass_(instrument.highpass)
    {
        const int count = static_cast<int>(instrument.voices);
        for (int i = 0; i < count; ++i) {
            // Spreads the voices evenly, three of them at -1, 0 and 1. A single one sits in the
            // middle, which also avoids a division by 0.
            const float place = count > 1 ? 2.0f * i / (count - 1) - 1 : 0;
            // Voices that started in phase would begin every note with a flange.
            const float phase = count > 1 ? std::abs(noise_()) : 0;
            // Voices out of phase add up in power, not amplitude, so dividing by the root of their
            // number keeps the level about even.
            unison_.push_back({Oscillator(phase), Oscillator(), std::exp2(place * instrument.detune / CENTS_PER_OCTAVE),
                               panned(place * UNISON_WIDTH) / std::sqrt(instrument.voices)});
        }
    }

    Audio play()
    {
        Audio audio(framesIn(held_ + instrument_.release * RELEASE_CONSTANTS));
        float gain = 0;
        for (std::size_t start = 0; start < audio.size(); start += CONTROL_FRAMES) {
            // This is the end of the block. The gain runs in a straight line from its present
            // value to the envelope's value there, as a jump at every block would be audible.
            const float time = static_cast<float>(start + CONTROL_FRAMES) / SAMPLE_RATE;
            modulate(time);
            const float slope = (envelope(time) - gain) / CONTROL_FRAMES;
            for (std::size_t i = start; i < std::min(start + CONTROL_FRAMES, audio.size()); ++i)
                audio[i] = next() * (gain += slope);
        }
        return audio;
    }

private:
    struct UnisonVoice {
        Oscillator carrier;
        Oscillator modulator;
        float detune;
        Frame gains;
    };

    float envelope(float time) const
    {
        const float lastStrike = (instrument_.strikes - 1) * STRIKE_SECONDS;
        // Earlier strikes are plain falls from 1 towards 0, 11 ms each. With three strikes, the
        // real attack starts at 22 ms.
        if (time < lastStrike)
            return 1 - std::fmod(time, STRIKE_SECONDS) / STRIKE_SECONDS;
        // Age stands still once the note ends, so the release falls from the level reached by
        // then, even in the middle of the attack.
        const float age = std::min(time, held_) - lastStrike;
        const float rise = age / instrument_.attack;
        const float fall = std::exp((instrument_.attack - age) / instrument_.decay);
        // The attack is a parabola, at 0.25 after half its time. `fall` is 1 as it ends, so the
        // decay takes over without a jump and approaches the sustain level.
        const float level = rise < 1 ? rise * rise : std::lerp(instrument_.sustain, 1.0f, fall);
        return time > held_ ? level * std::exp((held_ - time) / instrument_.release) : level;
    }

    void modulate(float time)
    {
        // Bend and vibrato are both in octaves, so they can be added before exp2. After
        // `bendTime`, about 37% of the bend is left.
        const float bend = instrument_.bend / SEMITONES_PER_OCTAVE * std::exp(-time / instrument_.bendTime);
        const float vibrato = instrument_.vibrato / CENTS_PER_OCTAVE * std::min(time / VIBRATO_ONSET, 1.0f) *
                              std::sin(TURN * VIBRATO_RATE * time);
        step_ = frequency_ * std::exp2(bend + vibrato) / SAMPLE_RATE;

        const float sweep = std::exp(-time / instrument_.sweepTime);
        // Time counts from the start of the note, so a positive wobble begins at its lowest
        // cutoff.
        const float wobble = -std::cos(TURN * instrument_.wobbleRate * time / beat_);
        index_ = instrument_.index * std::lerp(LASTING_INDEX, 1.0f, sweep);
        lowpass_.tune(cutoff_ * std::exp2(instrument_.sweep * sweep + instrument_.wobble * wobble),
                      instrument_.resonance);
    }

    float oscillate(UnisonVoice& voice)
    {
        const float step = step_ * voice.detune;
        switch (instrument_.wave) {
        case Wave::Sine: return voice.carrier.sine(step);
        case Wave::Saw: return voice.carrier.saw(step);
        case Wave::Square: return voice.carrier.square(step);
        // The modulator's step includes the detuning, which keeps its ratio to the carrier the
        // same in each unison voice.
        case Wave::Fm: return voice.carrier.sine(step, index_ * voice.modulator.sine(step * instrument_.ratio));
        case Wave::Noise: break;
        }
        // Unison voices draw separate numbers, so with several of them the noise differs between
        // left and right.
        return noise_();
    }

    Frame next()
    {
        Frame frame(0);
        for (UnisonVoice& voice : unison_)
            frame += oscillate(voice) * voice.gains;
        if (instrument_.noise > 0) {
            const float middle = noise_();
            // Added on one side and subtracted on the other, this makes the channels differ around
            // a common middle.
            const float side = NOISE_WIDTH * noise_();
            frame += instrument_.noise * Frame(middle + side, middle - side);
        }
        if (instrument_.drive > 0) {
            frame *= instrument_.drive;
            // Bends values towards 1 without passing it: 3 becomes about 0.95, while 0.3 only
            // drops to 0.29.
            frame /= glm::sqrt(1.0f + frame * frame);
        }
        // The filters follow the drive so that they also shape the overtones it adds.
        frame = highpass_.highpass(lowpass_.lowpass(frame));
        // Half the step is an octave down, and carries the bend and the vibrato along.
        return instrument_.sub > 0 ? frame + instrument_.sub * sub_.sine(step_ / 2) : frame;
    }

    // Held by reference, so the instrument must outlive the voice.
    const Instrument& instrument_;
    float beat_;
    float held_;
    float frequency_;
    float cutoff_;
    float step_ = 0;
    float index_ = 0;
    std::vector<UnisonVoice> unison_;
    Oscillator sub_;
    Noise noise_;
    // Initialised from cutoff_, which must stay declared before it.
    Filter lowpass_;
    Filter highpass_;
};

} // namespace

// Velocity and start have no influence on the result. playTrack relies on this when it reuses a
// sound for notes that differ in them.
Audio playNote(const Instrument& instrument, const Note& note, double beatSeconds)
{
    return Voice(instrument, note, beatSeconds).play();
}

} // namespace glimmora::tools
