#pragma once

#include "backends/web/Script.h"
#include "platform/Cameras.h"

namespace glimmora {

/// The browser's cameras, behind its own permission prompt. A page that is not secure has none.
class WebCameras final : public Cameras {
public:
    std::vector<CameraInfo> list() override;
    bool allowed() const override { return script_["allowed"].as<bool>(); }
    std::unique_ptr<CameraStream> open(std::size_t index, CameraMode mode) override;

private:
    val script_ = newScriptObject("WebCameras");
};

} // namespace glimmora
