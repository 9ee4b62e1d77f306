/*
 * Shows a camera's picture through a face-shaped mask, and fades it in after a wait. A subclass
 * calls showPreview with a camera it has found and placeVideo to fit the picture. Both stop and
 * giveUp release the camera, but only giveUp tells listeners.
 */
#include "capture/sources/FacePreview.h"

#include "engine/assets/Assets.h"
#include "foundation/config/GlobalSettings.h"
#include "runtime/tween/Tween.h"

#include <algorithm>

namespace glimmora {
namespace {

constexpr double SETTLING_TIME = 5, FADE_IN = 0.6;

std::shared_ptr<Sprite> centredArt(std::string_view name)
{
    auto art = Assets::get(name).create();
    art->setPosition(-art->width() / 2, -art->height() / 2);
    return art;
}

} // namespace

FacePreview::FacePreview()
{
    setAutoAlpha(0);
    once(Event::ADDED_TO_STAGE, this, &FacePreview::followStage);
}

void FacePreview::stop()
{
    // The fade ends by sending INIT, so it must not run on once the camera is gone.
    stopTweensOf(*this);
    video_->attachCamera(nullptr);
    camera_.reset();
}

void FacePreview::destroy()
{
    stop();
    stopFollowingStage();
    video_->removeFromParent();
}

void FacePreview::showPreview(std::shared_ptr<Camera> camera)
{
    camera_ = std::move(camera);
    camera_->on(Event::CANCEL, this, &FacePreview::giveUp);
    video_->attachCamera(camera_);

    // The order matters: the guide is added last and so lies over the video.
    setMask(addChild(centredArt("_FaceTemplateMask")));
    addChild(video_);
    addChild(centredArt("_FaceTemplate"));
    tween(*this, FADE_IN).fadeTo(1).delay(SETTLING_TIME).then(this, [this] { emit(Event::INIT); });
}

void FacePreview::placeVideo(bool rotate, bool mirror)
{
    const Rect video{0, 0, Video::VID_WIDTH, Video::VID_HEIGHT}, mask = maskBounds();
    const Matrix turned = Matrix{}
                              .translated(-video.width / 2, -video.height / 2)
                              .rotated(rotate ? globalSettings().cameraRotateAngle : 0);
    const Rect fitted = turned.bounds(video);
    // The larger ratio leaves no gap, and the mask hides the excess. A 640 by 480 video in a mask
    // of 300 by 400 is scaled by 400 / 480 = 0.83 and becomes 533 wide; turned by 90 degrees it
    // needs only 0.625.
    const double cover = std::max(mask.width / fitted.width, mask.height / fitted.height);
    video_->setMatrix(turned.scaled(mirror ? -cover : cover, cover));
}

void FacePreview::giveUp()
{
    // The camera is released before CANCEL goes out, so a listener may start another source at
    // once.
    stop();
    finished(false);
}

} // namespace glimmora
