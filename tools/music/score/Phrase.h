#pragma once

#include "music/score/Key.h"
#include "music/score/Score.h"

namespace glimmora::tools {

/// A run of bars over one chord progression.
struct Section {
    int firstBar;
    int bars;
    std::vector<int> chords; ///< A degree of the key, from 0, for each bar; repeated as needed.
    Key key;
    float swing; ///< The share of a sixteenth by which every second one is late.
};

/// How a phrase changes through a section.
enum class Shape { Steady, Opening, Closing, Breaking };

/// A few bars for one instrument, on a grid of equal steps.
class Phrase {
public:
    /// Throws unless the steps fill whole bars.
    Phrase(int stepsPerBar, std::string_view steps);

    /// Adds the phrase to the track, repeated until the section ends.
    void play(Track& track, const Section& section, Shape shape) const;

private:
    struct Stroke {
        char symbol;
        int step;
        int length = 1;
        int octaves = 0;
    };

    int stepsPerBar_;
    int steps_ = 0;
    std::vector<Stroke> strokes_;
};

} // namespace glimmora::tools
