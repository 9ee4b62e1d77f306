/*
 * Measures a screenful of two kinds of widget. The glitch effects are timed by their slowest early
 * frame, with none, some or all of them starting together. The icons are judged by a count
 * instead: once they have come to rest they should upload no textures.
 */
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

/// The slowest of the first frames: in the first, the effects are built and some start tearing in, which makes them
/// their noise pictures.
double slowestFrameOfEffects(int started)
{
    constexpr int FRAMES = 12;
    ScriptedApp app;
    Assets::addBundle(siteFile("assets/bundles/interface.bundle"));
    std::vector<double> slowest;
    for (int lap = 0; lap < LAPS; ++lap) {
        Stopwatch frames;
        // Building the effects, starting them and the first step make up one lap, as they would
        // fall into one frame of the program.
        frames.time([&] {
            for (int i = 0; i < SCREENFUL; ++i) {
                const auto effect = app.stage().add<DisplacementGlitchEffect>(make<Sprite>());
                // The first ones animate and the rest stay still: 0 starts none, and SCREENFUL
                // starts them all.
                if (i < started)
                    effect->animateIn();
            }
            app.step();
        });
        for (int frame = 1; frame < FRAMES; ++frame)
            frames.time([&] { app.step(); });
        // Each round gives the longest of its 12 frames. The median over the 30 rounds then keeps
        // one chance delay from setting the figure.
        slowest.push_back(frames.longest());
        // The next round has to build its effects from nothing again.
        app.stage().removeChildren();
    }
    std::ranges::sort(slowest);
    return slowest[slowest.size() / 2];
}

double uploadsOfRestingIcons()
{
    ScriptedApp app;
    for (int i = 0; i < SCREENFUL; ++i)
        app.stage().add<CameraIconAnimation>()->animateIn();
    app.useGl();
    // The uploads of the icons' entrance fall into these two seconds, before the counter is first
    // read. The figure covers the one second after them.
    app.wait(2);
    const int before = gpu().counters.textureUploads;
    app.wait(1);
    return gpu().counters.textureUploads - before;
}

} // namespace

void measureToolkit()
{
    printHeading("A screenful of widgets");
    printFigure({"thirty glitch effects: the slowest frame", slowestFrameOfEffects(0), "ms"});
    printFigure({"the same, three starting at once", slowestFrameOfEffects(3), "ms"});
    printFigure({"the same, all thirty starting at once", slowestFrameOfEffects(SCREENFUL), "ms"});
    printFigure({"uploads of thirty icons at rest", uploadsOfRestingIcons(), "", 0});
}

} // namespace glimmora
