#pragma once

#include "runtime/picture/Picture.h"

namespace glimmora {

/// How the builds differ in making a face's textures.
struct FaceRecipe {
    /// Whether pixels at level 0 count towards the low level, and those at 255 towards the high one.
    bool countsExtremes;
    /// Whether the colours fade to black towards the edges of the depth map.
    bool darkensByDepth;
    /// Whether the settings' switches for histograms are obeyed.
    bool showsDiagnostics;
};

inline constexpr FaceRecipe DESKTOP_FACE{.countsExtremes = false, .darkensByDepth = true, .showsDiagnostics = true};
inline constexpr FaceRecipe MOBILE_FACE{.countsExtremes = true, .darkensByDepth = false, .showsDiagnostics = false};

/// What a particle face is built from: two pictures of half the face's size, turned a quarter clockwise.
struct FaceTextures {
    std::shared_ptr<const Picture> depth;
    std::shared_ptr<const Picture> colour;
};

/// Pairs an aligned face, with its levels spread, with the generic depth map.
FaceTextures makeFaceTextures(const Picture& face, const FaceRecipe& recipe);

} // namespace glimmora
