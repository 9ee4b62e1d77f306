#include "engine/assets/Assets.h"
#include "support/scripted/Files.h"
#include "support/scripted/ScriptedApp.h"
#include "toolkit/pixels/PixelIcons.h"
#include "toolkit/transitions/DisplacementGlitchEffect.h"

#include <benchmark/benchmark.h>

namespace glimmora {
namespace {

/// About as many effects, or icons, as a screen has.
constexpr int SCREENFUL = 30;

/// With argument 0 the effects are only built. Otherwise that many also tear in at once, and so make their noise.
void buildGlitchEffects(benchmark::State& state)
{
    ScriptedApp app;
    Assets::addBundle(siteFile("assets/bundles/interface.bundle"));
    for (auto _ : state) {
        for (int i = 0; i < SCREENFUL; ++i) {
            const auto effect = app.stage().add<DisplacementGlitchEffect>(make<Sprite>());
            if (i < state.range())
                effect->animateIn();
        }
        app.step();
        app.stage().removeChildren();
    }
}
BENCHMARK(buildGlitchEffects)->ArgName("started")->Arg(0)->Arg(3)->Arg(SCREENFUL)->Unit(benchmark::kMillisecond);

void stepRestingIcons(benchmark::State& state)
{
    ScriptedApp app;
    for (int i = 0; i < SCREENFUL; ++i)
        app.stage().add<CameraIconAnimation>()->animateIn();
    app.wait(1);
    for (auto _ : state)
        app.step();
}
BENCHMARK(stepRestingIcons)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace glimmora
