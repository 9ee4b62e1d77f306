#pragma once

#include "engine/render/uploaders/VectorUploader.h"

namespace glimmora {

/// Writes the offsets of a particle's corners: bottom left, top middle, bottom right.
class ParticleTriangleUploader final : public VectorUploader {
public:
    explicit ParticleTriangleUploader(int firstRegister) : VectorUploader(firstRegister, 3)
    {
        setValues({-1, -1, 0, 1, 0, 1, 0, 1, 1, -1, 0, 1});
    }
};

} // namespace glimmora
