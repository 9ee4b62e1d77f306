#pragma once

#include "faces/sculpt/Sitter.h"

namespace glimmora::tools {

/// The surface at one place.
struct Skin {
    float height;
    float tone = 1;
    float gloss = 0;
    float glow = 0; ///< light that no shadow dims: the whites of the eyes and their catchlights
};

/// Half the distance between the pupils, for everyone.
constexpr float PUPIL_X = 31.5f;

// Each of these works one feature into the skin at a place. Their figures are millimetres on an average face.

void addEyes(Skin& skin, vec2 place, const Sitter& sitter);
void addBrows(Skin& skin, vec2 place, const Brows& brows);
void addNose(Skin& skin, vec2 place, const Nose& nose);
void addMouth(Skin& skin, vec2 place, const Mouth& mouth);
void addBeard(Skin& skin, vec2 place, const Sitter& sitter);

} // namespace glimmora::tools
