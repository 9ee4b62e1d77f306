#pragma once

#include "capture/camera/Camera.h"
#include "runtime/core/Timer.h"

namespace glimmora {

/// Watches a camera that has been attached, until it has shown that it delivers pictures or its time is up.
class CameraCheck : public Owner {
public:
    enum class Evidence { FrameRate, FrameRateAndActivity };

    /// `onVerdict` is told whether the camera works.
    CameraCheck(std::shared_ptr<Camera> camera, Evidence evidence, Callback<bool> onVerdict);

private:
    static constexpr double defaultDelay_ = 100; ///< milliseconds
    static constexpr int defaultRepeatCount_ = 25;
    static constexpr int minTimesGood_ = 3; ///< a camera needs more good ticks than this
    /// Ticks (10 s) that a device may spend opening, or its browser asking the user again, before it counts as failed.
    static constexpr int openingRepeatCount_ = 100;

    void tickCheckCamera();
    void conclude(bool works);

    std::shared_ptr<Camera> camera_;
    Callback<bool> onVerdict_;
    Timer timer_{defaultDelay_};
    int ticks_ = 0;
    int openingTicks_ = 0;
    int timesGood_ = 0;
    bool framesSeen_ = false;
    bool activitySeen_;
    bool activityStarting_ = true;
};

} // namespace glimmora
