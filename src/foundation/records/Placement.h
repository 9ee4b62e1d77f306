#pragma once

namespace glimmora {

/// Where particles are put: scaled, then turned about x, y and z (in degrees), then moved.
struct Placement {
    double offsetX, offsetY, offsetZ;
    double scaleX, scaleY, scaleZ;
    double rotationX, rotationY, rotationZ;
};

} // namespace glimmora
