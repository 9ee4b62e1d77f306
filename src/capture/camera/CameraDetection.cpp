/*
 * Searches step by step, driven by events: permission first, where it is lacking, then a
 * CameraCheck on one camera after another. The detector's own Video keeps the device under test in
 * use. Each outcome goes through dispatch, which sends RESOLVE and then cleans up.
 */
#include "capture/camera/CameraDetection.h"

namespace glimmora {

void CameraDetection::begin()
{
    camera_ = getDefaultCamera();
    if (!camera_)
        dispatch(CameraDetectionResult::NO_CAMERAS);
    else if (camera_->muted())
        askPermission();
    else
        havePermissions();
}

void CameraDetection::dispose()
{
    poll_.stop();
    dropCamera();
}

void CameraDetection::askPermission()
{
    camera_->on(StatusEvent::STATUS, this, &CameraDetection::onCamStatus);
    video_->attachCamera(camera_);
    poll_.on(Timer::TIMER, this, &CameraDetection::tickPermissionsCheck);
    poll_.start();
}

void CameraDetection::tickPermissionsCheck()
{
    // While the prompt is open the user has time to answer. Once it is closed, a camera still
    // muted at the second tick, after 400 ms, counts as denied.
    if (camera_->muted() && isPermissionBoxClosed() && poll_.currentCount() >= permissionsDenyCount_)
        dispatch(CameraDetectionResult::NO_PERMISSION);
}

void CameraDetection::onCamStatus(const StatusEvent& event)
{
    poll_.stop();
    if (event.code == StatusEvent::CAMERA_UNMUTED)
        havePermissions();
    else
        dispatch(CameraDetectionResult::NO_PERMISSION);
}

void CameraDetection::havePermissions()
{
    // No sooner, for until now a browser has kept the number and the names of its cameras to itself.
    count_ = Camera::count();
    defaultName_ = camera_->name();
    checkCamera();
}

void CameraDetection::checkCamera()
{
    // Does nothing after the permission prompt, since the same camera is still attached.
    video_->attachCamera(camera_);
    check_ = make<CameraCheck>(camera_, CameraCheck::Evidence::FrameRateAndActivity,
                               Callback<bool>{this, &CameraDetection::checked});
}

void CameraDetection::checked(bool works)
{
    works ? dispatch(CameraDetectionResult::SUCCESS) : nextCamera();
}

void CameraDetection::nextCamera()
{
    dropCamera();
    while (next_ < count_) {
        camera_ = Camera::getCamera(next_++);
        // The indices start again at 0, so the default camera, which has already failed, is
        // recognised by its name. Another camera of the same name is passed over too.
        if (camera_ && camera_->name() != defaultName_)
            return checkCamera();
    }
    dispatch(CameraDetectionResult::NO_SUCCESS);
}

void CameraDetection::dropCamera()
{
    check_.reset();
    video_->attachCamera(nullptr);
    if (camera_)
        std::exchange(camera_, nullptr)->off(this);
}

void CameraDetection::dispatch(std::string_view code)
{
    const auto self = share(*this); // a listener may let go of the detector
    // Clears camera_, so that a failure's event carries none. On success the Video holds the
    // camera until dispose, after the listeners have run; one that attaches it raises the user
    // count before it drops, and the stream stays open.
    if (code != CameraDetectionResult::SUCCESS)
        dropCamera();
    emit(CameraDetectionEvent::RESOLVE, camera_, code);
    dispose();
}

} // namespace glimmora
