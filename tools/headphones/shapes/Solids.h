#pragma once

#include "headphones/shapes/Curves.h"
#include "headphones/shapes/Mesh.h"

namespace glimmora::tools {

/// The shape of a turned piece seen along its axis. The default is a circle.
struct Outline {
    float tallness = 1;  ///< height over width
    int lobes = 0;       ///< corners of a rounded polygon, or teeth of a knurl
    float lobeDepth = 0; ///< as a fraction of the radius; positive puts a lobe on top
};

/// A piece turned about the x axis. Each corner is (place on the axis, radius), with the material on the right hand.
Mesh turn(const std::vector<Corner>& profile, const Outline& outline, float detail);

/// A rounded rectangle across a path.
struct Section {
    float thickness;
    float width;
    float rounding;
    float lift = 0;  ///< off the path, outwards from a band or hoop
    float shift = 0; ///< along the width
};

/// The section at each t of a path.
using Taper = std::function<Section(float t)>;

/// A bar with rounded ends along the path, in `steps` pieces, with its width along `across`.
Mesh sweep(const Path& path, glm::vec3 across, const Taper& taper, int steps, float detail);

} // namespace glimmora::tools
