#pragma once

#include "platform/Cameras.h"

namespace glimmora {

/// The machine's video capture devices, through libv4l2, which converts whatever they deliver. Nobody is asked for
/// permission: a device that the user may not open is not listed.
class V4l2Cameras final : public Cameras {
public:
    std::vector<CameraInfo> list() override;
    bool allowed() const override { return true; }
    std::unique_ptr<CameraStream> open(std::size_t index, CameraMode mode) override;
};

} // namespace glimmora
