#pragma once

#include "engine/render/uploaders/RegisterUploader.h"

namespace glimmora {

/// Writes registers from a list of numbers.
class VectorUploader : public RegisterUploader {
public:
    explicit VectorUploader(int firstRegister, int numRegisters = 1, ProgramType type = ProgramType::Vertex)
        : RegisterUploader(firstRegister, numRegisters, type), vector_(numValues())
    {
    }

    const std::vector<double>& vector() const { return vector_; }
    /// Throws, and changes nothing, unless there are numValues.
    void setValues(std::initializer_list<double> values);
    /// Takes a list of any length. Registers that it does not reach are written as 0.
    void update(std::span<const double> list) { vector_.assign(list.begin(), list.end()); }

    void upload(GpuProxy& proxy) override;

private:
    std::vector<double> vector_;
};

} // namespace glimmora
