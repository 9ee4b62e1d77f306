/*
 * Counts frames until about a second has passed, then divides by the time that really went by.
 */
#include "runtime/controls/FrameRateMeter.h"

#include "runtime/core/FrameClock.h"

namespace glimmora {
namespace {

constexpr double SECOND = 1000;

} // namespace

FrameRateMeter::FrameRateMeter() : since_(frameClock().milliseconds())
{
    everyFrame(this, &FrameRateMeter::countFrame);
}

void FrameRateMeter::countFrame()
{
    ++frames_;
    const double elapsed = frameClock().milliseconds() - since_;
    if (elapsed + FrameClock::SLACK < SECOND)
        return;

    // 31 frames in 1033 ms give 30, and the count restarts at 0.
    fps_ = toInt(roundHalfUp(std::exchange(frames_, 0) * SECOND / elapsed));
    since_ += elapsed;
    setText(std::to_string(fps_) + " fps");
}

} // namespace glimmora
