#pragma once

#include "runtime/core/Random.h"
#include "toolkit/pixels/BasePixelEffect.h"

namespace glimmora {

/// The effect of every icon: each pixel comes from a place of its own, to the upper left or the lower right.
class RandomIconPixelEffect : public BasePixelEffect {
public:
    using BasePixelEffect::BasePixelEffect;

protected:
    Point startOf(Point end) const override
    {
        const double reach = randomUnit() > 0.5 ? SCATTER : -SCATTER;
        return end + Point{randomUnit(), randomUnit()} * reach;
    }

    double delayFactor() const override { return 0.2; }

private:
    static constexpr double SCATTER = 100;
};

} // namespace glimmora
