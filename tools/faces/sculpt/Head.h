#pragma once

#include "faces/sculpt/Sheet.h"
#include "faces/sculpt/Sitter.h"

namespace glimmora::tools {

/// The height of the plane through the ears, behind which nothing is sculpted.
constexpr float EAR_PLANE = -86;

/// A head in relief, unlit. The first four sheets hold what a Skin does.
struct Head {
    Sheet height, tone, gloss, glow;
    Sheet cover; ///< 1 on the head and 0 beside it
    Sheet inset; ///< how far a place lies within the outline of the face
    Sheet hair;  ///< 1 where hair hides the skin
};

/// The sitter's face, neck and hair.
Head sculptHead(const Anatomy& anatomy, const Sitter& sitter);

} // namespace glimmora::tools
