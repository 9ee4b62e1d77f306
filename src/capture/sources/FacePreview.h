#pragma once

#include "capture/camera/Video.h"
#include "capture/sources/Face.h"

namespace glimmora {

/// What the two camera sources share: a live preview inside the face mask, under a guide.
class FacePreview : public Face {
public:
    FacePreview();

    void stop() override;
    void destroy() override;

protected:
    /// Attaches the camera. The preview fades in once the camera has had time to settle.
    void showPreview(std::shared_ptr<Camera> camera);
    /// Makes the video cover the mask, turned by the settings' camera angle if `rotate`.
    void placeVideo(bool rotate, bool mirror);
    void giveUp();

    std::shared_ptr<Camera> camera_;
    std::shared_ptr<Video> video_ = make<Video>();
};

} // namespace glimmora
