#pragma once

#include "runtime/picture/Colours.h"

#include <glm/vec3.hpp>

namespace glimmora {

/// Red, green and blue, 0 to 1.
inline glm::vec3 colourVector(Rgb colour)
{
    return glm::vec3(level(colour, Channel::Red), level(colour, Channel::Green), level(colour, Channel::Blue)) / 255.f;
}

} // namespace glimmora
