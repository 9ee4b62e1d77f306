#include "capture/sources/FaceCameraMobile.h"

#include "foundation/config/GlobalSettings.h"
#include "runtime/display/Stage.h"

namespace glimmora {

void FaceCameraMobile::start()
{
    // A shot that was never used must not decide how this capture is turned.
    globalSettings().isRotateOverridden = false;

    // The search asks nobody, so a browser's prompt has to be answered before it begins.
    camera_ = Camera::getCamera();
    if (!camera_ || !camera_->muted())
        return detect();
    camera_->on(StatusEvent::STATUS, this, &FaceCameraMobile::detect);
    camera_->on(Event::CANCEL, this, &FaceCameraMobile::detect);
    video_->attachCamera(camera_);
}

void FaceCameraMobile::saved()
{
    if (!camera_ || !video_->hasFrame())
        return;
    globalSettings().isRotateOverridden = true;
    bmp_ = video_->still();
    video_->attachCamera(nullptr);
    finished();
}

void FaceCameraMobile::resume()
{
    globalSettings().isRotateOverridden = false;
    video_->attachCamera(camera_);
    orientVideo();
}

void FaceCameraMobile::stop()
{
    detection_.reset();
    FacePreview::stop();
}

void FaceCameraMobile::fitToStage()
{
    FacePreview::fitToStage();
    if (camera_)
        orientVideo();
}

void FaceCameraMobile::detect()
{
    stop();
    detection_ = make<MobileCameraDetection>();
    detection_->on(Event::COMPLETE, this, &FaceCameraMobile::detected);
    detection_->on(Event::CANCEL, this, &FaceCameraMobile::giveUp);
    detection_->start();
}

void FaceCameraMobile::detected()
{
    showPreview(detection_->getBestCamera());
    orientVideo();
    detection_.reset();
}

void FaceCameraMobile::orientVideo()
{
    GlobalSettings& settings = globalSettings();
    if (!settings.isRotateOverridden)
        settings.rotateOverride =
            settings.cameraRotate && Stage::singleton->stageHeight() > Stage::singleton->stageWidth();
    const bool rotate = settings.rotateOverride;

    // The settings describe a sensor that lies on its side, and perhaps mirrors, whereas frames arrive upright and
    // unmirrored. Laying them as that sensor would keeps all of a portrait frame, and every later step then holds.
    video_->setPose(
        Matrix{}.scaled(settings.isCameraPreMirrored ? -1 : 1, 1).rotated(rotate ? -settings.cameraRotateAngle : 0));
    placeVideo(rotate, !settings.isCameraPreMirrored);
}

} // namespace glimmora
