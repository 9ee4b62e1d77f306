#pragma once

#include "runtime/scene3d/graph/ObjectContainer3D.h"

namespace glimmora {

/// Something that moves a camera, or any other object.
class ControllerBase : public Owner {
public:
    explicit ControllerBase(std::shared_ptr<ObjectContainer3D> targetObject = {})
        : targetObject(std::move(targetObject))
    {
    }

    /// May be none.
    std::shared_ptr<ObjectContainer3D> targetObject;
};

} // namespace glimmora
