#include "Benchmarks.h"
#include "Figures.h"
#include "Stopwatch.h"
#include "engine/assets/Assets.h"
#include "support/scripted/Files.h"
#include "support/scripted/ScriptedApp.h"
#include "toolkit/pixels/PixelIcons.h"
#include "toolkit/transitions/DisplacementGlitchEffect.h"

namespace glimmora {
namespace {

/// About as many effects, or icons, as a screen has.
constexpr int SCREENFUL = 30;

/// The effects that start tearing in make their noise pictures.
double timeToBuildEffects(int started)
{
    ScriptedApp app;
    Assets::addBundle(siteFile("assets/bundles/interface.bundle"));
    Stopwatch builds;
    for (int lap = 0; lap < LAPS; ++lap) {
        builds.time([&] {
            for (int i = 0; i < SCREENFUL; ++i) {
                const auto effect = app.stage().add<DisplacementGlitchEffect>(make<Sprite>());
                if (i < started)
                    effect->animateIn();
            }
            app.step();
        });
        app.stage().removeChildren();
    }
    return builds.median();
}

double uploadsOfRestingIcons()
{
    ScriptedApp app;
    for (int i = 0; i < SCREENFUL; ++i)
        app.stage().add<CameraIconAnimation>()->animateIn();
    app.useGl();
    app.wait(2);
    const int before = gpu().counters.textureUploads;
    app.wait(1);
    return gpu().counters.textureUploads - before;
}

} // namespace

void measureToolkit()
{
    printHeading("A screenful of widgets");
    printFigure({"building thirty glitch effects", timeToBuildEffects(0), "ms"});
    printFigure({"the same, with three starting at once", timeToBuildEffects(3), "ms"});
    printFigure({"uploads of thirty icons at rest", uploadsOfRestingIcons(), "", 0});
}

} // namespace glimmora
