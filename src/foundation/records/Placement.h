#pragma once

#include <vector>

namespace glimmora {

struct Field;

/// Where particles are put: scaled, then turned about x, y and z (in degrees), then moved.
struct Placement {
    double offsetX, offsetY, offsetZ;
    double scaleX, scaleY, scaleZ;
    double rotationX, rotationY, rotationZ;

    /// For the table of a record that has a placement.
    static std::vector<Field> fields();
};

} // namespace glimmora
