#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace glimmora::tools {

/// A tonic and a mode, which turn the symbols of a phrase into notes.
class Key {
public:
    /// Throws when the tonic ("F#", "Bb") or the mode is unknown.
    Key(std::string_view tonic = "C", std::string_view mode = "major");

    /// The notes, in semitones from the instrument's C, that `symbol` means over the chord on degree `chord` (from 0).
    /// Throws when the symbol is unknown.
    std::vector<int> spell(char symbol, int chord) const;

private:
    int semitones(int degree) const;

    int tonic_;
    std::array<int, 7> scale_;
};

constexpr int OCTAVE = 12;

} // namespace glimmora::tools
