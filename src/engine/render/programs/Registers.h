#pragma once

#include "engine/particles/ParticleFieldBufferFrame.h"

/// The contract between the particle programs and the uploaders: where each value lies. A register is four floats.
namespace glimmora::registers {

// Vertex registers, V[n].
inline constexpr int MODEL = 0;   ///< four: the rows of the layer's model-view-projection
inline constexpr int PASS = 5;    ///< the pass's share of all, the reach, the least flatness, one over the passes
inline constexpr int MOTION = 6;  ///< two: the displacement's scale and the wiggle's phase, for each axis
inline constexpr int EFFECTS = 8; ///< wiggle, retro bars, spike, brighten
inline constexpr int CORNERS = ParticleFieldBufferFrame::FIRST_CORNER; ///< three: the offsets of a triangle's corners
inline constexpr int BILLBOARD = 13;       ///< four: the columns of the camera's inverse transform
inline constexpr int PHOTO_PLACE = 18;     ///< the photograph's scale and offset, in x and y
inline constexpr int BARS = 19;            ///< the offset and the scale of the level bars
inline constexpr int BAND_HEADER = 20;     ///< the first band's register, the number of bands, rows to a layer unit
inline constexpr int BANDS = 21;           ///< one for each band: its level, four times
inline constexpr int PROJECTOR = 99;       ///< four: the rows of the projector's view-projection
inline constexpr int PARTICLE_SCALE = 104; ///< the user's particle size, four times
inline constexpr int VERTEX_COUNT = 105;

// Fragment registers, F[n].
inline constexpr int COLOUR_TRANSFORM = 0; ///< two: the multiplier and the offset
inline constexpr int FRAGMENT_COUNT = 2;

inline constexpr int PHOTOGRAPH_SAMPLER = 0, SPRITE_SAMPLER = 1;

} // namespace glimmora::registers
