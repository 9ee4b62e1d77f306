#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Run.h"

#include <optional>

namespace glimmora {

/// The program's only source of time. It sends Event::ENTER_FRAME at most 60 times a second.
class FrameClock : public EventDispatcher, public Singleton<FrameClock> {
public:
    static constexpr double FRAME_RATE = 60;
    /// What falls due within this many milliseconds counts as due, for sums of frame times are not exact.
    static constexpr double SLACK = 0.001;
    /// Sent before ENTER_FRAME: timers and tweens run on it.
    static constexpr Event::Type ADVANCE{"advance"};

    FrameClock() : Singleton(this) {}

    /// The time of the present frame since the program started.
    double milliseconds() const { return now_; }
    double seconds() const { return now_ / 1000; }

    /// Runs a frame if one is due at that reading of the platform's clock, and says whether it did.
    bool tick(double platformMilliseconds);

private:
    std::optional<double> origin_;
    double now_ = 0;
    double due_ = 0;
};

inline FrameClock& frameClock()
{
    return *FrameClock::singleton;
}

/// Runs `handler` in every frame, after the handlers that were registered before it.
template <class T, class Handler>
void everyFrame(T* owner, Handler handler)
{
    frameClock().on(Event::ENTER_FRAME, owner, std::move(handler));
}

/// Ends one of the owner's frame handlers, or all of them.
template <class... Method>
void stopEveryFrame(const Owner* owner, Method... method)
{
    frameClock().off(Event::ENTER_FRAME, owner, method...);
}

} // namespace glimmora
