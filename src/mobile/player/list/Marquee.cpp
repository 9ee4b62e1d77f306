/*
 * Moves a line to the left by STEP per tick until its end is well inside the column, then waits
 * and calls start again with the same width. Both start and stop drop a pending restart.
 */
#include "mobile/player/list/Marquee.h"

namespace glimmora {
namespace {

constexpr double STEP_INTERVAL = 33, STEP = 1;
constexpr double START_X = 3;
/// The room that is left after the line's end when it stops.
constexpr double END_MARGIN = 20;
constexpr double REST = 3;

} // namespace

Marquee::Marquee(DisplayObject& line) : line_(line), timer_(STEP_INTERVAL)
{
    timer_.on(Timer::TIMER, this, &Marquee::tick);
}

void Marquee::start(double columnWidth)
{
    stop();
    isOn_ = true;
    columnWidth_ = columnWidth;

    const bool fits = line_.width() <= columnWidth;
    line_.setX(fits ? 0 : START_X);
    if (!fits)
        timer_.start();
}

void Marquee::stop()
{
    isOn_ = false;
    timer_.stop();
    restart_.cancel();
}

void Marquee::tick()
{
    line_.setX(line_.x() - STEP);
    if (line_.x() + line_.width() > columnWidth_ - END_MARGIN)
        return;
    timer_.stop();
    restart_.schedule(REST, this, [this] { start(columnWidth_); });
}

} // namespace glimmora
