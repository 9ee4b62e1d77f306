/*
 * Converts scale degrees and the symbols of phrases into semitones from C. The tonic is folded
 * into the range from -5 to 6 and degrees count upwards from it. A digit names a degree directly,
 * while other symbols build on the current chord, whose root is folded in the same way.
 */
#include "music/score/Key.h"

#include "music/score/LookUp.h"

namespace glimmora::tools {
namespace {

const Named<int> TONICS{{"C", 0},  {"C#", 1}, {"D", 2},  {"Eb", 3}, {"E", 4},   {"F", 5},
                        {"F#", 6}, {"G", 7},  {"Ab", 8}, {"A", 9},  {"Bb", 10}, {"B", 11}};

const Named<std::array<int, 7>> MODES{
    {"major", {0, 2, 4, 5, 7, 9, 11}}, {"minor", {0, 2, 3, 5, 7, 8, 10}}, {"dorian", {0, 2, 3, 5, 7, 9, 10}}};

// Scale steps above a chord's root.
constexpr int THIRD = 2;
constexpr int FIFTH = 4;
constexpr int SEVENTH = 6;

/// Moves a note into the octave from the G below C. Chords voiced there move by the smallest steps.
int fold(int semitones)
{
    constexpr int LOWEST = -5;
    // Turns 7 (G) into -5 and leaves 6 alone. The input must be at least -5, since % keeps a
    // negative sign; a folded tonic and degrees from 0 ensure that.
    return (semitones - LOWEST) % OCTAVE + LOWEST;
}

} // namespace

Key::Key(std::string_view tonic, std::string_view mode)
    : tonic_(fold(lookUp(TONICS, tonic, "tonic"))), scale_(lookUp(MODES, mode, "mode"))
{
}

int Key::semitones(int degree) const
{
    const int size = static_cast<int>(scale_.size());
    // In C major, degree 8 is one octave plus scale_[1], which makes 14.
    return tonic_ + degree / size * OCTAVE + scale_.at(degree % size);
}

std::vector<int> Key::spell(char symbol, int chord) const
{
    if (symbol >= '1' && symbol <= '9')
        return {semitones(symbol - '1')};

    const int root = fold(semitones(chord));
    // Stacked notes lie above the root, folded ones within the fixed octave. Over the F chord of C
    // major the root is 5, and its third, A, is 9 stacked but -3 folded.
    const auto stacked = [&](int steps) { return root + semitones(chord + steps) - semitones(chord); };
    const auto folded = [&](int steps) { return fold(semitones(chord + steps)); };
    switch (symbol) {
    case 'x':
    case 'o':
    case 'r': return {root};
    case 't': return {stacked(THIRD)};
    case 'f': return {stacked(FIFTH)};
    case 's': return {stacked(SEVENTH)};
    case 'C': return {root, folded(THIRD), folded(FIFTH)};
    // An octave down, the root is at most -6 and so stays below the folded notes.
    case 'S': return {root - OCTAVE, folded(THIRD), folded(FIFTH), folded(SEVENTH)};
    default: throw std::runtime_error(fmt::format("there is no step '{}'", symbol));
    }
}

} // namespace glimmora::tools
