#pragma once

#include "capture/camera/CameraDetection.h"
#include "capture/sources/FacePreview.h"

namespace glimmora {

/// The desktop's webcam: a mirror in which a click anywhere takes the shot.
class FaceCamera : public FacePreview {
public:
    /// Without any camera, CANCEL comes before this returns.
    void start() override;
    void saved() override;
    void stop() override;

private:
    void detected(const CameraDetectionEvent& result);

    std::shared_ptr<CameraDetection> detection_;
};

} // namespace glimmora
