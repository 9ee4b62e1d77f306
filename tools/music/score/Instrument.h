#pragma once

#include <string_view>

namespace glimmora::tools {

enum class Wave { Sine, Saw, Square, Fm, Noise };

/// One setting of the synthesiser, with its place in the mix. Drums are instruments like any other.
/// Times are in seconds, frequencies in hertz, and amounts from 0 to 1 unless said otherwise.
struct Instrument {
    Wave wave = Wave::Saw;
    float octave = 4; ///< Notes lie round the C of this octave.
    float pitch = 0;  ///< A drum's fixed frequency; 0 follows the notes.
    float voices = 1; ///< Oscillators in unison, spread from left to right.
    float detune = 0; ///< Of the outermost voices, in cents.
    float sub = 0;    ///< A sine an octave below, which passes by the filter.
    float noise = 0;  ///< Added to the oscillators.
    float ratio = 1;  ///< The FM modulator's frequency over the carrier's.
    float index = 1;  ///< The FM depth in radians; it fades over `sweepTime`.
    float bend = 0;   ///< Semitones away from the note at its start.
    float bendTime = 0.03f;
    float vibrato = 0; ///< In cents.

    float cutoff = 18000;
    float resonance = 0;
    float sweep = 0; ///< Octaves away from the cutoff at the note's start.
    float sweepTime = 0.2f;
    float wobble = 0;     ///< Octaves by which the cutoff swings.
    float wobbleRate = 2; ///< Swings to the beat.
    float highpass = 20;
    float drive = 0; ///< Gain into a soft clipper; 0 is clean.

    float attack = 0.002f;
    float decay = 0.3f;
    float sustain = 0;
    float release = 0.05f;
    float strikes = 1; ///< Attacks in quick succession, as in a hand clap.

    float level = -10; ///< Decibels at its loudest moment, whatever the other settings are.
    float pan = 0;     ///< -1 is left, 1 right.
    float echo = 0;
    float reverb = 0;
    float duck = 0; ///< How far it gives way to the instrument named "kick".

    /// Applies a score's "name=value". Throws when either is unknown.
    void set(std::string_view setting);
};

/// The number that is the whole of `text`. Throws when there is none.
float parseNumber(std::string_view text);

} // namespace glimmora::tools
