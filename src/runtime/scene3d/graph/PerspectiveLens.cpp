/*
 * Builds a left-handed projection whose depths run from -1 at `near` to 1 at `far`.
 */
#include "runtime/scene3d/graph/PerspectiveLens.h"

#include "runtime/core/Numbers.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace glimmora {

glm::dmat4 PerspectiveLens::matrix() const
{
    return glm::perspectiveLH_NO(radians(fieldOfView), aspectRatio, near, far);
}

} // namespace glimmora
