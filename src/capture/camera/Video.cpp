/*
 * Ties a camera's use to its being attached, through acquire and release, and scales its frames to
 * cover a fixed rectangle. Each new frame or pose leads to fitFrame, which computes the matrix
 * afresh.
 */
#include "capture/camera/Video.h"

#include <algorithm>

namespace glimmora {

Video::~Video()
{
    if (camera_)
        camera_->release();
}

void Video::attachCamera(std::shared_ptr<Camera> camera)
{
    if (camera == camera_)
        return;
    if (camera_) {
        camera_->off(this);
        camera_->release();
    }
    camera_ = std::move(camera);
    if (camera_) {
        camera_->acquire();
        camera_->on(Event::CHANGE, this, &Video::showFrame);
        // Another Video may already be using this camera, so a frame can be there before the next
        // CHANGE.
        showFrame();
    }
}

void Video::setPose(const Matrix& pose)
{
    pose_ = pose;
    fitFrame();
}

std::shared_ptr<Picture> Video::still(const Matrix& transform) const
{
    auto picture = std::make_shared<Picture>(VID_WIDTH, VID_HEIGHT);
    picture->draw(*screen_->picture, screen_->matrix().then(transform), {.smooth = true});
    return picture;
}

void Video::showFrame()
{
    if (camera_->frame())
        screen_->picture = camera_->frame();
    fitFrame();
}

void Video::fitFrame()
{
    if (!hasFrame())
        return;
    const Rect frame = screen_->picture->rect();
    const Matrix posed = Matrix{}.translated(-frame.width / 2, -frame.height / 2).then(pose_);
    const Rect shape = posed.bounds(frame);
    // The larger ratio leaves no gap. An unturned frame of 480 by 640 gets max(640 / 480, 480 /
    // 640) = 1.33 and becomes 640 by 853, which overhangs at top and bottom.
    const double cover = std::max(VID_WIDTH / shape.width, VID_HEIGHT / shape.height);
    screen_->setMatrix(posed.scaled(cover).translated(VID_WIDTH / 2.0, VID_HEIGHT / 2.0));
}

} // namespace glimmora
