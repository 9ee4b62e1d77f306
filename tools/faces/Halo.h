#pragma once

#include <string>

namespace glimmora::tools {

/// A particle-field file of one frame: a ring round the outline of any of the heads, with its normals pointing
/// outwards. Rays and sparks that start from it leave the features clear.
std::string makeHalo();

} // namespace glimmora::tools
