#pragma once

#include "music/score/Instrument.h"
#include "music/score/LookUp.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace glimmora::tools {

constexpr int BEATS_PER_BAR = 4;

/// Times are in beats.
struct Note {
    double start;
    double length;
    int key; ///< As in MIDI: 60 is middle C.
    float velocity;
    float openness; ///< 1 as the instrument is set; towards 0, darker and quieter.
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
};

/// A piece of music with every repeat written out.
struct Score {
    std::string title;
    std::string artist;
    float tempo = 120;
    float room = 2;            ///< Seconds in which the reverberation falls by 60 dB.
    float tail = 2.5f;         ///< Seconds recorded after the last bar.
    float bitRate = 128;       ///< In kilobits a second.
    std::optional<float> peak; ///< A sound's highest level in decibels; without it, the loudness of a song.
    int bars = 0;
    Named<Track> tracks;
    std::vector<std::filesystem::path> sources; ///< The score and every band that it reads, in the order read.

    double seconds(double beats) const { return beats * 60 / tempo; }
};

} // namespace glimmora::tools
