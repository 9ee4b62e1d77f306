#pragma once

#include <glm/glm.hpp>

namespace glimmora::tools {

/// Red, green and blue, 0 to 1, of a colour written 0xRRGGBB.
inline glm::vec3 rgb(unsigned colour)
{
    return glm::vec3(colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF) / 255.f;
}

} // namespace glimmora::tools
