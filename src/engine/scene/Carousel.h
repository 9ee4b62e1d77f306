#pragma once

#include "runtime/core/Numbers.h"
#include "runtime/scene3d/graph/ObjectContainer3D.h"

namespace glimmora {

/// Carries the head, and rocks it like someone listening: two nods to each turn from side to side.
class Carousel : public ObjectContainer3D {
public:
    /// Takes the pose of that moment. `scale` multiplies the angles.
    void bob(double milliseconds, double scale)
    {
        const double phase = milliseconds * RADIANS_PER_MILLISECOND;
        rotationY = std::sin(phase - TURN_LAG) * TURN_DEGREES * scale;
        rotationX = std::sin(2 * phase) * NOD_DEGREES * scale;
        rotationZ = std::sin(phase - LEAN_LAG) * LEAN_DEGREES * scale;
    }

private:
    static constexpr double RADIANS_PER_MILLISECOND = 0.003;
    static constexpr double TURN_DEGREES = 7, NOD_DEGREES = 4, LEAN_DEGREES = 2;
    static constexpr double TURN_LAG = 0.8, LEAN_LAG = 0.5;
};

} // namespace glimmora
