/*
 * Measures how long a frame takes when little or much of a screen of filtered text has changed.
 * composite() builds the same scene afresh for each kind of change and each density, alters it
 * before every lap, and times the step that follows up to glFinish(). The unchanged scene is the
 * baseline for the other three.
 */
#include "Benchmarks.h"
#include "Figures.h"
#include "Stopwatch.h"
#include "runtime/display/TextField.h"
#include "runtime/gpu/Gl.h"
#include "runtime/picture/Noise.h"
#include "support/scripted/ScriptedApp.h"

#include <fmt/format.h>

namespace glimmora {
namespace {

enum Change { NOTHING, PLACE, GLOW, TEAR };

/// The median frame of a screenful of glowing labels, of which one, or all together, change in each frame.
double composite(Change change, double density)
{
    constexpr int LABELS = 30;
    ScriptedApp app;
    app.resize(1280, 720, density);
    const auto screen = app.stage().add<Sprite>();
    for (int i = 0; i < LABELS; ++i) {
        const auto label = screen->add<TextField>();
        label->setAutoSize(AutoSize::Left);
        label->setDefaultTextFormat({.size = 23, .color = WHITE});
        label->setText("TAKE SNAPSHOT " + std::to_string(i));
        // Three columns and ten rows: label 7 stands at x 500, y 180.
        label->setPosition(100 + i % 3 * 400, 60 + i / 3 * 60);
        label->setGlow({WHITE, 0.3, 15, 15});
    }
    DisplayObject& first = *screen->children().front();
    // Made once, before the laps, so that the cost of generating noise stays out of the figures.
    const auto noise = std::make_shared<Picture>(fractalNoise(480, 250, 100, 100, 3, 1));
    app.screen();

    Stopwatch frames;
    for (int frame = 1; frame <= LAPS; ++frame) {
        // Runs through 1 to 9 and then 0, so two frames in a row never get the same value and each
        // one is a real change.
        const double swing = frame % 10;
        const BlurFilter blur{10 + swing, 10 + swing};
        const DisplacementMapFilter tear{noise, {}, Channel::Blue, Channel::Red, 20 + swing, 20 + swing};
        if (change == PLACE)
            first.setX(100 + swing);
        else if (change == GLOW)
            first.setGlow({WHITE, 0.3, blur.blurX, blur.blurY});
        else if (change == TEAR)
            screen->setFilters({blur, tear, tear, tear, blur});
        // The new position or filters were set outside the stopwatch; what is timed is the frame
        // that has to deal with them.
        frames.time([&] {
            app.step();
            glFinish();
        });
    }
    return frames.median();
}

} // namespace

void measureCompositing()
{
    constexpr std::pair<Change, const char*> CHANGES[]{
        {NOTHING, "unchanged"}, {PLACE, "one moving"}, {GLOW, "one glow swelling"}, {TEAR, "the whole screen tearing"}};
    printHeading("A frame of thirty glowing labels");
    for (const auto& [change, name] : CHANGES)
        printFigure({name, composite(change, 1), "ms", {}, fmt::format("{:.2f} at density 2", composite(change, 2))});
}

} // namespace glimmora
