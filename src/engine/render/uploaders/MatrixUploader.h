#pragma once

#include "engine/render/uploaders/RegisterUploader.h"

#include <glm/mat4x4.hpp>

namespace glimmora {

/// Writes the columns of a matrix to four registers. To have its rows there, give it transposed.
class MatrixUploader final : public RegisterUploader {
public:
    explicit MatrixUploader(int firstRegister, ProgramType type = ProgramType::Vertex)
        : RegisterUploader(firstRegister, glm::dmat4::length(), type)
    {
    }

    void update(const glm::dmat4& matrix) { registers_.assign({matrix[0], matrix[1], matrix[2], matrix[3]}); }
    void upload(GpuProxy& proxy) override { writeRegisters(proxy); }
};

} // namespace glimmora
