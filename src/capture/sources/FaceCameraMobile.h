#pragma once

#include "capture/camera/MobileCameraDetection.h"
#include "capture/sources/FacePreview.h"

namespace glimmora {

/// The phone's camera, the front one if that works. Its preview follows the screen's orientation.
class FaceCameraMobile : public FacePreview {
public:
    /// Without any camera, CANCEL comes before this returns.
    void start() override;
    /// Freezes the preview and releases the device. The picture lies as the phone's sensor does, and the settings
    /// keep the turn that sets it upright.
    void saved() override;
    /// Goes back from a shot to the live picture.
    void resume();
    void stop() override;

protected:
    void fitToStage() override;

private:
    void detect();
    void detected();
    void orientVideo();

    std::shared_ptr<MobileCameraDetection> detection_;
};

} // namespace glimmora
