#pragma once

#include "runtime/display/Sprite.h"

namespace glimmora {

/// A view that is seen through the face mask, whose centre is its origin. It places itself, so that the camera's
/// preview and the alignment view coincide on screen.
class FaceFrame : public Sprite {
public:
    /// The room that it leaves for buttons, along the bottom of the stage.
    static constexpr double BUTTON_BAND = 50;

    /// Both are ignored.
    void setX(double x) override;
    void setY(double y) override;

protected:
    static Rect maskBounds();

    /// Fits the whole mask into the stage, now and after every resize.
    void followStage();
    void stopFollowingStage();
    virtual void fitToStage();
};

} // namespace glimmora
