#pragma once

#include "capture/camera/Camera.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"

namespace glimmora {

/// Shows a camera. Frames of any shape cover its rectangle undistorted; hiding their surplus is left to its host.
class Video : public Sprite {
public:
    static constexpr int VID_WIDTH = Camera::MODE.width, VID_HEIGHT = Camera::MODE.height;

    ~Video() override;

    /// Takes the camera's device into use. None lets go of it, and the last frame stays.
    void attachCamera(std::shared_ptr<Camera> camera);
    /// Turns or mirrors the frames, about their centre, before they are fitted.
    void setPose(const Matrix& pose);

    bool hasFrame() const { return screen_->picture != nullptr; }
    /// What it shows, as a picture of its size, drawn through `transform`. There must be a frame.
    std::shared_ptr<Picture> still(const Matrix& transform = {}) const;

private:
    void showFrame();
    void fitFrame();

    std::shared_ptr<Camera> camera_;
    std::shared_ptr<Bitmap> screen_ = add<Bitmap>();
    Matrix pose_;
};

} // namespace glimmora
