/*
 * Finds a webcam, shows it mirrored and takes a still from it. Detection runs first and its result
 * either starts the preview or gives up; saved then ends the capture with COMPLETE.
 */
#include "capture/sources/FaceCamera.h"

#include "foundation/config/GlobalSettings.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"

namespace glimmora {

void FaceCamera::start()
{
    detection_ = make<CameraDetection>();
    detection_->on(CameraDetectionEvent::RESOLVE, this, &FaceCamera::detected);
    detection_->begin();
}

void FaceCamera::saved()
{
    if (!video_->hasFrame())
        return;
    Stage::singleton->off(MouseEvent::CLICK, this);
    // The still is flipped to match the mirrored preview: x becomes VID_WIDTH - x, so the left
    // edge lands on the right.
    bmp_ = video_->still(Matrix{}.scaled(-1, 1).translated(Video::VID_WIDTH, 0));
    finished();
}

void FaceCamera::stop()
{
    Stage::singleton->off(MouseEvent::CLICK, this);
    detection_.reset();
    FacePreview::stop();
}

void FaceCamera::detected(const CameraDetectionEvent& result)
{
    if (result.code != CameraDetectionResult::SUCCESS)
        return giveUp();

    showPreview(result.camera);
    placeVideo(globalSettings().cameraRotate, true);
    // Listening starts only once there is a preview, and ends with the shot or with stop.
    if (globalSettings().flavour == Flavour::DESKTOP)
        Stage::singleton->on(MouseEvent::CLICK, this, &FaceCamera::saved);
    detection_.reset();
}

} // namespace glimmora
