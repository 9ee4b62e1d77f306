#pragma once

#include "engine/render/uploaders/RegisterUploader.h"
#include "platform/Bytes.h"

namespace glimmora {

/// Writes registers from a buffer of bytes.
class ByteArrayUploader : public RegisterUploader {
public:
    explicit ByteArrayUploader(int firstRegister, int numRegisters = 1, ProgramType type = ProgramType::Vertex)
        : RegisterUploader(firstRegister, numRegisters, type)
    {
    }

    /// Little-endian 32-bit floats. Registers that they do not reach keep what they were last given.
    Bytes bufferBytes;

    void upload(GpuProxy& proxy) override;
};

} // namespace glimmora
