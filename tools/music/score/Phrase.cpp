/*
 * Parses a phrase once into strokes on a grid of steps, then writes them out as notes wherever a
 * section plays it. The constructor makes sure that the steps fill whole bars, and `play` advances
 * by their number. A stroke takes the chord of the bar in which it starts, even when it is held
 * into the next, so the same strokes follow different harmonies.
 */
#include "music/score/Phrase.h"

#include <algorithm>
#include <cmath>

namespace glimmora::tools {
namespace {

constexpr float SOFT_VELOCITY = 0.45f;
constexpr double SIXTEENTH = 0.25;
constexpr double BREAK_BEATS = 2;

double swung(double beat, float swing)
{
    // The comparison can be exact because quarters of a beat have exact binary values. With a
    // swing of 0.2, beat 0.25 moves to 0.3 and 0.5 stays.
    const bool offBeat = std::fmod(beat, 2 * SIXTEENTH) == SIXTEENTH;
    return offBeat ? beat + swing * SIXTEENTH : beat;
}

float openness(Shape shape, double progress)
{
    return static_cast<float>(shape == Shape::Opening ? progress : shape == Shape::Closing ? 1 - progress : 1);
}

} // namespace

Phrase::Phrase(int stepsPerBar, std::string_view steps) : stepsPerBar_(stepsPerBar)
{
    const auto last = [&]() -> Stroke& {
        // The last stroke must reach up to the current step, so a rest ends it and "x.-" throws. A
        // bar line takes no step, so a hold may cross it.
        if (strokes_.empty() || strokes_.back().step + strokes_.back().length != steps_)
            throw std::runtime_error("a hold or an octave mark must follow a note");
        return strokes_.back();
    };
    for (const char symbol : steps) {
        switch (symbol) {
        case ' ': continue;
        case '\'': ++last().octaves; continue;
        case ',': --last().octaves; continue;
        case '|':
            if (steps_ % stepsPerBar != 0)
                throw std::runtime_error(fmt::format("the bar line after {} steps is out of place", steps_));
            continue;
        case '.': break;
        case '-': ++last().length; break;
        // Symbols are not checked here; an unknown one throws when `play` has it spelled.
        default: strokes_.push_back({symbol, steps_});
        }
        ++steps_;
    }
    // Zero is ruled out too, as the loop in `play` would never advance.
    if (steps_ == 0 || steps_ % stepsPerBar != 0)
        throw std::runtime_error(fmt::format("{} steps do not fill whole bars", steps_));
}

void Phrase::play(Track& track, const Section& section, Shape shape) const
{
    const double stepBeats = static_cast<double>(BEATS_PER_BAR) / stepsPerBar_;
    const double sectionBeats = section.bars * BEATS_PER_BAR;
    const double end = sectionBeats - (shape == Shape::Breaking ? BREAK_BEATS : 0);
    const int instrumentC = (static_cast<int>(track.instrument.octave) + 1) * OCTAVE;

    for (int repeat = 0; repeat < section.bars * stepsPerBar_; repeat += steps_) {
        for (const Stroke& stroke : strokes_) {
            const int step = repeat + stroke.step;
            const double start = swung(step * stepBeats, section.swing);
            // Strokes are stored in order, so the later ones are given up as well. This also cuts
            // a phrase that is longer than the section.
            if (start >= end)
                return;
            // The end is swung like the start, so a note stops where the next step begins. One
            // held into a break is cut short.
            const double stop = std::min(end, swung((step + stroke.length) * stepBeats, section.swing));
            const int chord = section.chords[step / stepsPerBar_ % section.chords.size()];
            // Openness is taken at the middle of the note: from beat 8 to 10 of 16 it is 9 / 16
            // when opening and 7 / 16 when closing.
            for (const int semitones : section.key.spell(stroke.symbol, chord))
                track.notes.push_back({.start = section.firstBar * BEATS_PER_BAR + start,
                                       .length = stop - start,
                                       .key = instrumentC + stroke.octaves * OCTAVE + semitones,
                                       .velocity = stroke.symbol == 'o' ? SOFT_VELOCITY : 1,
                                       .openness = openness(shape, (start + stop) / 2 / sectionBeats)});
        }
    }
}

} // namespace glimmora::tools
