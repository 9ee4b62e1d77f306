#pragma once

#include "engine/render/uploaders/CameraParticlesUploader.h"

namespace glimmora {

/// Writes the view-projection of a second camera, the projector, as well as the matrices of the first.
class CameraParticlesProjectorUploader final : public IUploader {
public:
    CameraParticlesProjectorUploader(int modelRegister, int particleRegister, int projectorRegister)
        : camera_(modelRegister, particleRegister), projector_(projectorRegister)
    {
    }

    void update(const Camera3D& camera, const Camera3D& projector, const glm::dmat4& transform,
                const ObjectContainer3D* parent = nullptr)
    {
        camera_.update(camera, transform, parent);
        projector_.update(glm::transpose(projector.viewProjection()));
    }

    void upload(GpuProxy& proxy) override
    {
        projector_.upload(proxy);
        camera_.upload(proxy);
    }

private:
    CameraParticlesUploader camera_;
    MatrixUploader projector_;
};

} // namespace glimmora
