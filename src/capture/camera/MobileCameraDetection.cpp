/*
 * Tests the cameras one at a time: nextCamera attaches one and starts a check, whose verdict
 * reaches checked, which calls nextCamera again. The chain ends when getCamera has no camera for
 * the next index.
 */
#include "capture/camera/MobileCameraDetection.h"

namespace glimmora {

void MobileCameraDetection::start()
{
    nextCamera();
}

std::shared_ptr<Camera> MobileCameraDetection::getBestCamera() const
{
    return working_.empty() ? nullptr : working_.begin()->second;
}

void MobileCameraDetection::nextCamera()
{
    check_.reset();
    video_->attachCamera(nullptr);
    do
        camera_ = Camera::getCamera(next_++);
    while (camera_ && camera_->muted());

    if (!camera_) {
        const auto self = share(*this); // a listener may let go of the detector
        emit(getBestCamera() ? Event::COMPLETE : Event::CANCEL);
        return;
    }
    video_->attachCamera(camera_);
    check_ = make<CameraCheck>(camera_, CameraCheck::Evidence::FrameRate,
                               Callback<bool>{this, &MobileCameraDetection::checked});
}

void MobileCameraDetection::checked(bool works)
{
    // Since emplace leaves an existing entry alone, the lower index wins where two working cameras
    // share a position.
    if (works)
        working_.emplace(camera_->position(), camera_);
    nextCamera();
}

} // namespace glimmora
