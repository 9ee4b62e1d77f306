/*
 * Counts intervals on the frame clock's ADVANCE event, to which a timer listens only while it is
 * running.
 */
#include "runtime/core/Timer.h"

#include "runtime/core/FrameClock.h"

#include <algorithm>

namespace glimmora {

void Timer::start()
{
    if (std::exchange(running_, true))
        return;
    due_ = frameClock().milliseconds() + interval_;
    frameClock().on(FrameClock::ADVANCE, this, &Timer::advance);
}

void Timer::stop()
{
    if (std::exchange(running_, false))
        frameClock().off(this);
}

void Timer::reset()
{
    stop();
    count_ = 0;
}

void Timer::advance()
{
    const double now = frameClock().milliseconds();
    if (now + FrameClock::SLACK < due_)
        return;
    // A late timer catches up by one beat at most: with interval 100, due 100 and now 350, the
    // next is due at 350 and the one after at 450.
    due_ = std::max(due_ + interval_, now);

    const bool last = ++count_ >= repeatCount_ && repeatCount_ > 0;
    if (last)
        stop();
    // A TIMER listener may destroy the timer or reset it; reset() puts the count back to 0, which
    // withholds TIMER_COMPLETE.
    const Tether self(*this);
    emit(TIMER);
    if (last && self.alive() && count_ >= repeatCount_)
        emit(TIMER_COMPLETE);
}

} // namespace glimmora
