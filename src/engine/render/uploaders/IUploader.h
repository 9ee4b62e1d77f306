#pragma once

#include "engine/render/uploaders/GpuProxy.h"

namespace glimmora {

/// Owns one piece of the particle programs' state, a few registers or a texture, and writes it when asked to.
class IUploader {
public:
    virtual void upload(GpuProxy& proxy) = 0;

protected:
    ~IUploader() = default;
};

} // namespace glimmora
