/*
 * Scales four effect amounts by one shared swell and sends them as a single register. The time is
 * kept between uploads, so the swell moves only when updateTime is called.
 */
#include "engine/render/uploaders/AnimatedEffectSettingsUploader.h"

#include "engine/render/uploaders/EffectClock.h"

namespace glimmora {
namespace {

constexpr double RADIANS_PER_MILLISECOND = 0.0005;
constexpr double PEAK = 1.5;

} // namespace

void AnimatedEffectSettingsUploader::updateTime()
{
    time_ = effectMilliseconds();
}

// The squared wave weights the mix from 0 to 1.5: a sine of 0 gives 0.5 * 0.5 * 1.5 = 0.375.
double AnimatedEffectSettingsUploader::envelope() const
{
    if (globalSettings().hijackEffectSinWave)
        return 1;
    const double wave = supress ? 0 : 0.5 * std::sin(RADIANS_PER_MILLISECOND * *time_) + 0.5;
    return mix(persistance, 1, wave * wave * PEAK);
}

void AnimatedEffectSettingsUploader::upload(GpuProxy& proxy)
{
    // envelope may dereference time_, so it must be set first.
    if (!time_)
        updateTime();
    const double swell = envelope();
    setValues({swell * amounts.effectAmtWiggle, swell * amounts.effectAmtRetroBars, swell * amounts.effectAmtSpikeOut,
               swell * amounts.effectAmtBrighten});
    VectorUploader::upload(proxy);
}

} // namespace glimmora
