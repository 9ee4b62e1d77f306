#include "mobile/player/list/ListEnabler.h"

#include "runtime/core/Numbers.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace glimmora {
namespace {

constexpr double TICK_INTERVAL = 33;
/// The share of the way to its target that the list covers in a tick.
constexpr double EASING = 0.25;
/// The seconds after a press in which the finger may wobble.
constexpr double TAP_TIME = 0.1;

} // namespace

ListEnabler::ListEnabler(DisplayObject& list, int viewHeight, int viewY)
    : obj_(list), viewHeight_(viewHeight), viewY_(viewY), timer_(TICK_INTERVAL)
{
    if (list.height() <= viewHeight)
        return;
    obj_.on(MouseEvent::MOUSE_DOWN, this, &ListEnabler::onPress);
    timer_.on(Timer::TIMER, this, &ListEnabler::tick);
}

void ListEnabler::destroy()
{
    onRelease();
    obj_.off(this);
    timer_.stop();
}

void ListEnabler::onPress()
{
    startY_ = toInt(obj_.mousePosition().y);
    initY_ = toInt(obj_.y());
    Stage::singleton->on(MouseEvent::MOUSE_UP, this, &ListEnabler::onRelease);
    follow_.schedule(TAP_TIME, this, [this] { obj_.on(MouseEvent::MOUSE_MOVE, this, &ListEnabler::onMove); });
}

void ListEnabler::onMove()
{
    // The list's coordinates move with it, so that it comes to rest after about half of the finger's travel.
    targetY_ = toInt(obj_.mousePosition().y - startY_ + initY_);
    timer_.start();
}

void ListEnabler::onRelease()
{
    follow_.cancel();
    obj_.off(MouseEvent::MOUSE_MOVE, this);
    Stage::singleton->off(this);
}

void ListEnabler::tick()
{
    const auto withinBand = [this](double y) {
        return std::max<double>(std::min<double>(y, viewY_), viewY_ + viewHeight_ - obj_.height());
    };
    obj_.setY(withinBand(mix(obj_.y(), targetY_, EASING)));
    if (roundHalfUp(obj_.y()) == withinBand(targetY_))
        timer_.stop();
}

} // namespace glimmora
