#pragma once

#include "runtime/core/Owner.h"

#include <glm/mat4x4.hpp>

namespace glimmora {

/// The projection of a camera that looks along its z axis.
class PerspectiveLens : public Owner {
public:
    explicit PerspectiveLens(double fieldOfView = 60) : fieldOfView(fieldOfView) {}

    /// From bottom to top, in degrees.
    double fieldOfView;
    double near = 20;
    double far = 3000;
    /// Width over height. A view sets its camera's before it renders.
    double aspectRatio = 1;

    /// From the camera's space to clip space. It is worked out on every call, so it is never stale.
    virtual glm::dmat4 matrix() const;
};

} // namespace glimmora
