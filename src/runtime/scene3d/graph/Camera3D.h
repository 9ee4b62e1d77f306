#pragma once

#include "runtime/scene3d/graph/ObjectContainer3D.h"
#include "runtime/scene3d/graph/PerspectiveLens.h"

#include <glm/matrix.hpp>

namespace glimmora {

/// A new camera stands back from the origin and looks at it.
class Camera3D : public ObjectContainer3D {
public:
    static constexpr double DEFAULT_Z = -1000;

    explicit Camera3D(std::shared_ptr<PerspectiveLens> lens = make<PerspectiveLens>()) : lens(std::move(lens))
    {
        z = DEFAULT_Z;
    }

    const std::shared_ptr<PerspectiveLens> lens;

    /// From the world to its own space, and to clip space.
    glm::dmat4 inverseSceneTransform() const { return glm::inverse(sceneTransform()); }
    glm::dmat4 viewProjection() const { return lens->matrix() * inverseSceneTransform(); }
};

} // namespace glimmora
