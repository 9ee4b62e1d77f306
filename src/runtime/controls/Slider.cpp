/*
 * Turns a press or drag into a value, and the value into the place of the handle and the fill.
 * beginDrag has followPointer run every frame until the stage reports the release; it passes each
 * new place to slideTo, which rounds the value and emits CHANGE if it differs. User and code both
 * end in store, which clamps the value and calls placeHandle.
 */
#include "runtime/controls/Slider.h"

#include "runtime/controls/ControlStyle.h"
#include "runtime/core/FrameClock.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace glimmora {
namespace {

constexpr double HANDLE_WIDTH = 2, HANDLE_REACH = 4;
/// Rounding to this makes 290 steps of 0.1 exactly 29, which matters to whoever takes the whole part.
constexpr double DECIMALS = 1e12;

} // namespace

using namespace ControlStyle;

void Slider::setUp()
{
    Sprite::setUp();
    track_->on(MouseEvent::MOUSE_DOWN, this, &Slider::onTrackPress);
    handle_->on(MouseEvent::MOUSE_DOWN, this, &Slider::beginDrag);
    handle_->buttonMode = true;
    buildParts();
    setSize(size_.x, size_.y);
}

void Slider::buildParts()
{
    addChild(track_);
    fill_ = track_->add<Shape>();
    addChild(handle_);
}

// The plain slider is drawn a unit higher on each side than it counts, so that a label on it has room for its tails.
void Slider::drawTrack()
{
    const Rect track = trackRect().grown(0, 1);
    track_->graphics().clear().fillRect(track, FACE);
    if (fill_)
        fill_->graphics().clear().fillRect(track, FILL);
}

void Slider::drawHandle()
{
    // The line has no width until it is grown to 2, centred on the origin. The area that takes the
    // pointer is 10 wide.
    const Rect line = Rect{0, 0, 0, size_.y}.grown(HANDLE_WIDTH / 2, 1);
    handle_->graphics().clear().hitRect(line.grown(HANDLE_REACH, 0)).fillRect(line, ACCENT);
}

void Slider::setSize(double width, double height)
{
    size_ = {width, height};
    drawTrack();
    drawHandle();
    placeHandle();
}

void Slider::setRange(double minimum, double maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
    store(value_);
}

double Slider::fraction() const
{
    return minimum_ == maximum_ ? 0 : (value_ - minimum_) / (maximum_ - minimum_);
}

void Slider::store(double value)
{
    // std::clamp needs its bounds in order, while a range may run backwards: from 10 to 0, a value
    // of 7.5 has the fraction 0.25.
    value_ = std::clamp(std::isnan(value) ? 0 : value, std::min(minimum_, maximum_), std::max(minimum_, maximum_));
    placeHandle();
}

void Slider::placeHandle()
{
    handle_->setX(fraction() * size_.x);
    if (fill_)
        fill_->setScaleX(fraction());
}

double Slider::pointerX() const
{
    // Measured in the handle's parent, whichever container buildParts chose, so it compares
    // directly with the handle's x.
    return handle_->parent()->mousePosition().x;
}

void Slider::onTrackPress()
{
    if (!trackClick)
        return;
    beginDrag();
    // Must follow beginDrag, which sets the grip to the distance from the handle. At 0 the handle
    // jumps to the pointer and stays under it.
    grip_ = 0;
    slideTo(pointerX());
}

void Slider::beginDrag()
{
    followedX_ = pointerX();
    grip_ = followedX_ - handle_->x();
    everyFrame(this, &Slider::followPointer);
    Stage::singleton->once(MouseEvent::MOUSE_UP, this, &Slider::endDrag);
}

void Slider::followPointer()
{
    // A pointer at rest changes nothing, so a value set from code during a drag stays until the
    // pointer moves.
    if (const double x = pointerX(); std::exchange(followedX_, x) != x)
        slideTo(x - grip_);
}

void Slider::endDrag()
{
    stopEveryFrame(this, &Slider::followPointer);
    // Takes in any movement since the last frame.
    followPointer();
}

void Slider::slideTo(double x)
{
    double offset = x / size_.x * (maximum_ - minimum_);
    // Halfway along a range from 0 to 10 with a tick of 3, an offset of 5 becomes 6.
    if (tick_ != 0)
        offset = std::round(offset / tick_) * tick_;

    const double before = value_;
    store(std::round((minimum_ + offset) * DECIMALS) / DECIMALS);
    if (value_ != before)
        emit(Event::CHANGE);
}

} // namespace glimmora
