#include "toolkit/transitions/DisplacementEffect.h"

#include "foundation/events/ContentEvent.h"
#include "platform/Platform.h"
#include "platform/System.h"
#include "runtime/core/FrameClock.h"
#include "runtime/core/Random.h"
#include "runtime/picture/Noise.h"
#include "runtime/tween/Tween.h"

#include <algorithm>

namespace glimmora {
namespace {

/// The share of the progress, at either end, in which the alpha stands still.
constexpr double alphaDelay = 0.1;
constexpr double maxDisplacementX = 30, maxDisplacementY = 30;
constexpr double maxBlurX = 20, maxBlurY = 20;

constexpr int NOISE_WIDTH = 480, NOISE_HEIGHT = 250, octaves = 3, SEEDS = 0xFFFFFF;
constexpr double perlinBaseX = 100, perlinBaseY = 100;
constexpr Point MAP_POINT{0, -50};

/// A screen may start many transitions in one frame. Their first steps hardly move the object, so their noise pictures
/// are made apart from the frames, these many at a time, and meanwhile the displacement does nothing.
constexpr int NOISE_PICTURES_PER_FRAME = 3;

struct NoiseBudget {
    double frame = -1;
    int made = 0;
};
NoiseBudget noiseBudget;
const ResetAfterRun resetNoiseBudget{[] { noiseBudget = {}; }};

bool mayMakeNoise()
{
    if (const double now = frameClock().milliseconds(); noiseBudget.frame != now)
        noiseBudget = {now, 0};
    return noiseBudget.made++ < NOISE_PICTURES_PER_FRAME;
}

} // namespace

DisplacementEffect::DisplacementEffect(std::shared_ptr<DisplayObject> displayObject)
    : displayObject_(addChild(std::move(displayObject))), seed_(toInt(SEEDS * randomUnit()))
{
    displayObject_->setAlpha(0);
}

void DisplacementEffect::animateIn(double delay, double duration)
{
    run(1, delay, duration, &DisplacementEffect::onDisplacementIn);
}

void DisplacementEffect::animateOut(double delay)
{
    run(0, delay, DURATION, &DisplacementEffect::onDisplacementOut);
}

void DisplacementEffect::displacementComplete()
{
    stopEveryFrame(this, &DisplacementEffect::onEnter);
}

void DisplacementEffect::onEnter()
{
    displayObject_->setAlpha(std::clamp((inc - alphaDelay) / (1 - 2 * alphaDelay), 0.0, 1.0));

    const double swell = 4 * inc * (1 - inc);
    if (swell == 0) {
        displayObject_->setFilters({});
        return;
    }
    const BlurFilter blur{maxBlurX * swell, maxBlurY * swell};
    const DisplacementMapFilter dmf{.map = perlinData(),
                                    .mapPoint = MAP_POINT,
                                    .componentX = Channel::Blue,
                                    .componentY = Channel::Red,
                                    .scaleX = maxDisplacementX * swell,
                                    .scaleY = maxDisplacementY * swell};
    displayObject_->setFilters({blur, dmf, dmf, dmf, blur});
}

void DisplacementEffect::onDisplacementIn()
{
    displacementComplete();
    displayObject_->setFilters({});
    displayObject_->setAutoAlpha(1);
    animatedIn();
}

void DisplacementEffect::onDisplacementOut()
{
    displacementComplete();
    displayObject_->setAlpha(0);
    animatedOut();
}

void DisplacementEffect::animatedIn()
{
    emit(ContentEvent::ANIMATED_IN);
}

void DisplacementEffect::animatedOut()
{
    emit(ContentEvent::ANIMATED_OUT);
}

void DisplacementEffect::reset()
{
    stopTweensOf(progress_);
}

void DisplacementEffect::run(double goal, double delay, double duration, void (DisplacementEffect::*completion)())
{
    reset();
    everyFrame(this, &DisplacementEffect::onEnter);
    const auto get = [this] { return inc; };
    const auto set = [this](double value) { inc = value; };
    tween(progress_, duration).to("inc", get, set, goal).ease(quintInOut).delay(delay).then(this, completion);
}

/// Asked for when it is first needed: a screen builds all of its effects in one frame, but shows them a few at a time.
const std::shared_ptr<const Picture>& DisplacementEffect::perlinData()
{
    if (!perlinData_ && !makingNoise_ && mayMakeNoise()) {
        auto noise = std::make_shared<std::shared_ptr<const Picture>>();
        makingNoise_ = platform().system().workApart(
            [noise, seed = seed_] {
                *noise = std::make_shared<Picture>(
                    fractalNoise(NOISE_WIDTH, NOISE_HEIGHT, perlinBaseX, perlinBaseY, octaves, seed));
            },
            [this, noise] {
                perlinData_ = *noise;
                makingNoise_.reset();
            });
    }
    return perlinData_;
}

} // namespace glimmora
