#pragma once

#include "runtime/core/Timer.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/tween/DelayedCall.h"

namespace glimmora {

/// Scrolls a line that is too wide for its column to its end, rests, and begins again. The column starts at x = 0.
class Marquee : public Owner {
public:
    explicit Marquee(DisplayObject& line);

    /// Starts from the beginning. A line that fits is put at the column's edge, and stays there.
    void start(double columnWidth);
    void stop();
    /// Whether the last of those two was start.
    bool isOn() const { return isOn_; }

private:
    void tick();

    DisplayObject& line_;
    double columnWidth_ = 0;
    bool isOn_ = false;
    Timer timer_;
    PendingCall restart_;
};

} // namespace glimmora
