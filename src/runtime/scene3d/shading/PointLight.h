#pragma once

#include "runtime/core/Numbers.h"
#include "runtime/scene3d/graph/ObjectContainer3D.h"

#include <limits>

namespace glimmora {

/// A light that shines from its place in the scene on the materials that pick it.
class PointLight : public ObjectContainer3D {
public:
    Rgb color = WHITE;
    /// The white light on materials that have no ambient method.
    double ambient = 0;
    double diffuse = 1;
    double specular = 1;
    /// Where its diffuse light has fallen to a half. It falls with the square of the distance from there on.
    double halfDistance = std::numeric_limits<float>::max();
};

/// The light that a material is lit by.
struct StaticLightPicker {
    std::shared_ptr<PointLight> light;
};

} // namespace glimmora
