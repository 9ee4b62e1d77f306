#pragma once

#include "platform/Sound.h"
#include "runtime/core/Callback.h"

namespace glimmora {

/// A volume ramp, linear in the frame clock's time. Of several on one target, the newest has the last word.
class VolumeTween {
public:
    /// Starts a ramp, which first acts in the next frame and keeps its target until it is done.
    /// Without a target nothing happens, and `onComplete` is not called.
    static void start(std::shared_ptr<Audible> target, double volume, double seconds, Callback<> onComplete = {});

private:
    class Runner;

    VolumeTween(std::shared_ptr<Audible> target, double volume, double seconds, Callback<> onComplete);

    /// True once the ramp has reached its end.
    bool step() const;

    std::shared_ptr<Audible> target_;
    double from_;
    double to_;
    double startTime_;
    double duration_;
    Callback<> onComplete_;
};

} // namespace glimmora
