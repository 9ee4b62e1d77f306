#pragma once

#include "engine/render/uploaders/MatrixUploader.h"
#include "runtime/scene3d/graph/Camera3D.h"

namespace glimmora {

/// Writes what takes a layer to the screen, and what turns its particles with the camera.
class CameraParticlesUploader final : public IUploader {
public:
    CameraParticlesUploader(int modelRegister, int particleRegister)
        : model_(modelRegister), particle_(particleRegister)
    {
    }

    /// `transform` takes the layer to the parent's space, or to the world where there is no parent.
    void update(const Camera3D& camera, const glm::dmat4& transform, const ObjectContainer3D* parent = nullptr)
    {
        const glm::dmat4 view = camera.inverseSceneTransform();
        const glm::dmat4 toWorld = parent ? parent->sceneTransform() * transform : transform;
        model_.update(glm::transpose(camera.lens->matrix() * view * toWorld));
        particle_.update(view);
    }

    void upload(GpuProxy& proxy) override
    {
        model_.upload(proxy);
        particle_.upload(proxy);
    }

private:
    MatrixUploader model_;
    MatrixUploader particle_;
};

} // namespace glimmora
