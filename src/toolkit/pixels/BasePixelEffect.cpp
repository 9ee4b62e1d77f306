/*
 * Runs a pixel icon on a picture. The glyph tables are parsed on construction, and init builds the
 * picture before the layers that paint into it. A call to animateIn or animateOut starts the frame
 * steps at once and sets their direction after the delay. A frame clears the picture, steps and
 * draws the layers, and sends an event if the root particle is at the end it is heading for.
 */
#include "toolkit/pixels/BasePixelEffect.h"

#include "foundation/events/ContentEvent.h"
#include "runtime/core/FrameClock.h"
#include "runtime/tween/DelayedCall.h"
#include "toolkit/pixels/PixelDrawer.h"

namespace glimmora {
namespace {

constexpr double FLIGHT_FRAMES = 20;

/// All effects step on this one's frame event, so that they take one place among the frame clock's handlers.
std::weak_ptr<EventDispatcher> sharedDriver;
const ResetAfterRun reset{[] { sharedDriver.reset(); }};

// Only a weak reference stays here, so the effects' own references keep the dispatcher alive, and
// a new one is made once it has gone.
std::shared_ptr<EventDispatcher> driver()
{
    auto driver = sharedDriver.lock();
    if (!driver) {
        sharedDriver = driver = make<EventDispatcher>();
        driver->relay(frameClock(), Event::ENTER_FRAME);
    }
    return driver;
}

void step(ParticleController& layer, bool forwards)
{
    forwards ? layer.renderAnimateIn() : layer.renderAnimateOut();
}

} // namespace

BasePixelEffect::BasePixelEffect(int iconWidth, int iconHeight, ByteView outIconData,
                                 std::optional<ByteView> overIconData, Rgb outColour, Rgb overColour)
    : iconWidth(iconWidth), iconHeight(iconHeight), out_{parseByteArray(outIconData), outColour},
      over_{parseByteArray(overIconData.value_or(ByteView{})), overColour}, hasOverLayer_(overIconData.has_value())
{
    mouseChildren = false;
}

void BasePixelEffect::animateIn(double delay)
{
    startRender();
    delayedCall(delay, this, [this] { setIsAnimatingIn(true); });
}

void BasePixelEffect::animateOut(double delay)
{
    startRender();
    cancelDelayedCalls(this);
    delayedCall(delay, this, [this] { setIsAnimatingIn(false); });
}

void BasePixelEffect::startRender()
{
    // There is no picture after destroy, so a late animateIn cannot start the frames again.
    if (bitmapData)
        effectObject_->on(Event::ENTER_FRAME, this, &BasePixelEffect::onEnterFrame);
}

void BasePixelEffect::stopRender()
{
    effectObject_->off(this);
}

void BasePixelEffect::destroy()
{
    // The frames must stop first, because onEnterFrame uses the controller and picture without a
    // check.
    stopRender();
    outIconController = overIconController = nullptr;
    bitmap_->picture = bitmapData = nullptr;
}

void BasePixelEffect::init()
{
    bitmapData = std::make_shared<Picture>(iconWidth, iconHeight, Picture::CLEAR);
    bitmap_ = add<Bitmap>(bitmapData);
    bitmap_->smoothing = false;

    initOutIcon();
    // An absent resource was parsed as an empty table, which countPairs would reject with an
    // exception.
    if (hasOverLayer_)
        initOverIcon();
    effectObject_ = driver();
}

void BasePixelEffect::initOutIcon()
{
    outIconController = build(out_);
}

void BasePixelEffect::initOverIcon()
{
    overIconController = build(over_);
    overIconController->setAlpha(0);
}

void BasePixelEffect::onEnterFrame()
{
    bitmapData->lock();
    bitmapData->fill(Picture::CLEAR);
    step(*outIconController, isAnimatingIn_);
    // The over layer steps second, so its pixels replace those below. It runs backwards as soon as
    // the hover ends or the icon leaves.
    if (overIconController)
        step(*overIconController, isAnimatingIn_ && isOver);
    bitmapData->unlock();

    // The root waits longest, so it is the last to land.
    const Particle& root = *outIconController->rootParticle;
    if (root.renderTime() == (isAnimatingIn_ ? root.duration : 0))
        emit(isAnimatingIn_ ? ContentEvent::ANIMATED_IN : ContentEvent::ANIMATED_OUT);
}

std::shared_ptr<ParticleController> BasePixelEffect::build(Layer& layer)
{
    const int count = static_cast<int>(countPairs(layer.ends));
    ParticleController::Drawers drawers;
    std::vector<int> delays;
    layer.starts.clear();
    for (int i = 0; i < count; ++i) {
        const Point start =
            startOf({static_cast<double>(layer.ends[2 * i]), static_cast<double>(layer.ends[2 * i + 1])});
        layer.starts.insert(layer.starts.end(), {toInt(start.x), toInt(start.y)});
        drawers.emplace_back(std::make_shared<PixelDrawer>(bitmapData))->setColour(layer.colour);
        // With 11 pixels and the factor 0.4, the first waits 0.4 * 5 = 2 frames, the middle one 0
        // and the last 2.
        delays.push_back(toInt(delayFactor() * std::abs(i - count / 2)));
    }

    auto controller = make<ParticleController>(layer.starts, layer.ends, std::move(drawers));
    controller->setDuration(FLIGHT_FRAMES);
    controller->setDelays(delays);
    return controller;
}

} // namespace glimmora
