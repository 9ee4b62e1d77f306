#pragma once

#include "runtime/core/EventDispatcher.h"

namespace glimmora {

/// Sends TIMER at an interval, at most once a frame, and TIMER_COMPLETE after the last of a limited number.
class Timer : public EventDispatcher {
public:
    static constexpr Event::Type TIMER{"timer"}, TIMER_COMPLETE{"timerComplete"};

    /// A `repeatCount` of 0 means without end.
    explicit Timer(double milliseconds, int repeatCount = 0) : interval_(milliseconds), repeatCount_(repeatCount) {}

    /// Does nothing to a timer that is running.
    void start();
    void stop();
    /// Stops, and counts from 0 again.
    void reset();

    bool running() const { return running_; }
    int currentCount() const { return count_; }

private:
    void advance();

    double interval_;
    int repeatCount_;
    int count_ = 0;
    double due_ = 0;
    bool running_ = false;
};

} // namespace glimmora
