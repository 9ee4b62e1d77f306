#pragma once

#include "engine/scene/IControllerCustom.h"
#include "runtime/core/Geometry.h"
#include "runtime/scene3d/graph/ControllerBase.h"

namespace glimmora {

/// Leans a camera after the pointer, sways it slowly while the pointer rests, and keeps it looking at the origin.
class SubtleMouseOrbitController : public ControllerBase, public IControllerCustom {
public:
    /// Of the sway, in radians a millisecond.
    static constexpr double AUTOROTATE_SPEED = 0.00007;
    /// How long one kind of motion takes to give way to the next.
    static constexpr int FADE_FRAMES = 90;

    using ControllerBase::ControllerBase;

    /// The share of the remaining way that a frame covers.
    double ease = 0.2;
    /// Frames until a resting pointer has no more say.
    int idleCounter = 0;
    /// The countdown that holds the camera on the centre line at first.
    int swayCounter = 400;
    double swayRangeMultiplier = 1;

    void onEnterFrame() override;
    void setActive(bool active) override { active_ = active; }
    bool active() const override { return active_; }

private:
    /// Counts the frame, and gives the goal as shares of the camera's distance.
    Point nextLean();
    /// 1 with a whole fade still to go, and 0 at the end.
    double fadeLeft(int counter) const { return swayRangeMultiplier * counter / FADE_FRAMES; }

    bool active_ = false;
};

} // namespace glimmora
