#include "capture/camera/CameraCheck.h"

namespace glimmora {

CameraCheck::CameraCheck(std::shared_ptr<Camera> camera, Evidence evidence, Callback<bool> onVerdict)
    : camera_(std::move(camera)), onVerdict_(std::move(onVerdict)), activitySeen_(evidence == Evidence::FrameRate)
{
    timer_.on(Timer::TIMER, this, &CameraCheck::tickCheckCamera);
    timer_.start();
}

void CameraCheck::tickCheckCamera()
{
    // A browser may take seconds to open a device, or ask the user again. That is not held against the camera, but
    // a device that never opens must not keep the search waiting for ever.
    if (camera_->opening()) {
        if (++openingTicks_ == openingRepeatCount_)
            conclude(false);
        return;
    }

    framesSeen_ |= camera_->currentFPS() > 0;
    // The first reading below the maximum only shows that the meter has settled.
    const double activity = camera_->activityLevel();
    if (activityStarting_ && activity < Camera::FULL_ACTIVITY)
        activityStarting_ = false;
    else
        activitySeen_ |= activity >= 0;

    if (framesSeen_ && activitySeen_ && ++timesGood_ > minTimesGood_)
        conclude(true);
    else if (++ticks_ == defaultRepeatCount_)
        conclude(false);
}

void CameraCheck::conclude(bool works)
{
    timer_.stop();
    onVerdict_(works);
}

} // namespace glimmora
