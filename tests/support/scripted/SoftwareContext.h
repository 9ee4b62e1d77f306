#pragma once

#include "platform/PictureCodec.h"

namespace glimmora {

/// A real OpenGL ES 3 context that needs no display. It is current for as long as it exists.
class SoftwareContext {
public:
    /// Throws std::runtime_error where there is no such context to be had.
    SoftwareContext(int width, int height);
    SoftwareContext(const SoftwareContext&) = delete;
    SoftwareContext& operator=(const SoftwareContext&) = delete;
    ~SoftwareContext();

    void resize(int width, int height);
    /// What the screen shows, opaque.
    Pixels read() const;

private:
    void* display_;
    void* config_ = nullptr;
    void* context_ = nullptr;
    void* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

} // namespace glimmora
