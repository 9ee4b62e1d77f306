#pragma once

#include "faces/sculpt/Shapes.h"

#include <filesystem>

namespace glimmora::tools {

// What the files of assets/faces/ hold. Lengths are millimetres and places are those of a Sheet. Heights are measured
// towards the viewer from the front of the eyes. Tones run from 0, black, to 1, the palest skin.

/// The right half of an average head, without eyes, nose or lips.
struct Anatomy {
    std::vector<vec2> outline;   ///< from the crown to the chin
    std::vector<vec3> landmarks; ///< places on the skin, with their heights
};

/// A soft patch on both sides of the face: flesh or bone added or taken away, and a change of tone.
struct Patch {
    vec2 centre{0}, radii{1};
    float tilt = 0; ///< radians, anticlockwise on the right side
    float rise = 0;
    float tint = 1;
};

struct Build {
    std::vector<vec2> widths; ///< (y, factor on the average head's width), from the chin up
    float jawLength;          ///< factor on the distance from the eyes to the chin
    float neck;               ///< half its width
    std::vector<Patch> patches;
};

struct Eyes {
    float width;
    float opening; ///< how far the upper lid arches over the corners; 0 for closed eyes
    float lowerLid;
    float tilt;   ///< y of the outer corner
    float crease; ///< from the open upper lid to its fold
    float lashes; ///< their depth at the outer corner
    float shadow; ///< how much darker the lids are, 0 to 1
    float iris;   ///< its tone
    vec2 gaze;
};

struct Brows {
    std::vector<vec2> line; ///< from the nose outwards
    float thickness, tone;
};

struct Nose {
    float length, projection;
    float bridge, width; ///< factors on the average
};

struct Mouth {
    float y, width, upperLip, lowerLip;
    float smile;   ///< how far the corners are lifted
    float parting; ///< the gap between the lips
    float tone, gloss;
};

/// A sheet of hair, combed between guides that run from root to tip.
struct Lock {
    std::vector<std::vector<vec2>> guides;
    int tufts = 0;
    float tuftWidth = 4;
    float length = 1; ///< of a tuft, as a share of the guides
    float stray = 0;  ///< how far a tuft's tip may leave the guides
    float curl = 0;   ///< the radius of its waves
    float turns = 0;  ///< their number
    float tone = 0.3f;
    bool mirrored = false; ///< also grows on the other side
    bool behind = false;   ///< hangs behind the face and the neck
};

/// One person.
struct Sitter {
    Build build;
    Eyes eyes;
    Brows brows;
    Nose nose;
    Mouth mouth;
    std::vector<Lock> hair;
    float beard;   ///< 0 shaven, 1 full
    float gloss;   ///< of the skin
    vec3 keyLight; ///< the direction towards it
    int particles; ///< about how many records the field gets
};

/// Both throw when the file is unreadable or lacks a value.
Anatomy readAnatomy(const std::filesystem::path& path);
Sitter readSitter(const std::filesystem::path& path);

} // namespace glimmora::tools
