#include "toolkit/transitions/DisplacementGlitchEffect.h"

#include "engine/assets/Assets.h"
#include "runtime/core/Random.h"

namespace glimmora {
namespace {

/// The range of the static's horizontal scale.
struct Fuzz {
    int fuzzMin;
    int fuzzMax;

    int randRange() const { return randomInt(fuzzMin, fuzzMax); }
};

constexpr Fuzz STRONG{12, 25}, FAINT{0, 2};
constexpr int STRONG_FRAMES = 12;
/// The static picture jumps up by as many rows, so that each line meets another one in every frame.
constexpr double STATIC_ROLL = 159;
constexpr double HOLD = 0.3;

} // namespace

DisplacementGlitchEffect::DisplacementGlitchEffect(std::shared_ptr<DisplayObject> displayObject)
    : DisplacementEffect(std::move(displayObject))
{
    dmFilter_.map = Assets::get("_GenericStaticMap").picture();
    dmFilter_.scaleY = 1;
}

void DisplacementGlitchEffect::onEnter()
{
    DisplacementEffect::onEnter();

    dmFilter_.scaleX = (staticTimes_-- > 0 ? STRONG : FAINT).randRange();
    dmFilter_.mapPoint.y = std::floor(-STATIC_ROLL * randomUnit());

    std::vector<Filter> filters = displayObject_->filters();
    filters.push_back(dmFilter_);
    displayObject_->setFilters(std::move(filters));
}

void DisplacementGlitchEffect::onDisplacementIn()
{
    // An object that is put in at once must not blink while it waits for the next frame step.
    displayObject_->setAlpha(1);
    hold_.schedule(HOLD, this, [this] {
        displacementComplete();
        displayObject_->setFilters({});
        animatedIn();
    });
}

void DisplacementGlitchEffect::reset()
{
    staticTimes_ = STRONG_FRAMES;
    hold_.cancel();
    DisplacementEffect::reset();
}

} // namespace glimmora
