#include "runtime/core/FrameClock.h"

#include <algorithm>

namespace glimmora {
namespace {

constexpr double FRAME = 1000 / FrameClock::FRAME_RATE;
/// A 60 Hz display's frames come a little early or late; none of them should be passed over.
constexpr double JITTER = 3;

} // namespace

bool FrameClock::tick(double platformMilliseconds)
{
    if (!origin_)
        origin_ = platformMilliseconds;
    const double now = platformMilliseconds - *origin_;
    if (now < due_ - JITTER)
        return false;

    // Frames keep to a steady beat, but those that were missed are not made up for.
    due_ = now - due_ < FRAME ? due_ + FRAME : now + FRAME;
    now_ = std::max(now_, now);
    emit(ADVANCE);
    emit(Event::ENTER_FRAME);
    return true;
}

} // namespace glimmora
