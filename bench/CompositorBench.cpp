#include "runtime/display/TextField.h"
#include "runtime/picture/Noise.h"
#include "support/scripted/ScriptedApp.h"

#include <benchmark/benchmark.h>

namespace glimmora {
namespace {

enum Change { NOTHING, PLACE, GLOW, TEAR };

/// A screenful of glowing labels, of which one, or all together, change in each frame. Each frame is read back.
void composite(benchmark::State& state, Change change)
{
    constexpr int LABELS = 30;
    ScriptedApp app;
    app.resize(1280, 720, static_cast<double>(state.range()));
    const auto screen = app.stage().add<Sprite>();
    for (int i = 0; i < LABELS; ++i) {
        const auto label = screen->add<TextField>();
        label->setAutoSize(AutoSize::Left);
        label->setDefaultTextFormat({.size = 23, .color = WHITE});
        label->setText("TAKE SNAPSHOT " + std::to_string(i));
        label->setPosition(100 + i % 3 * 400, 60 + i / 3 * 60);
        label->setGlow({WHITE, 0.3, 15, 15});
    }
    DisplayObject& first = *screen->children().front();
    const auto noise = std::make_shared<Picture>(fractalNoise(480, 250, 100, 100, 3, 1));
    app.screen();

    int frame = 0;
    for (auto _ : state) {
        const double swing = ++frame % 10;
        const BlurFilter blur{10 + swing, 10 + swing};
        const DisplacementMapFilter tear{noise, {}, Channel::Blue, Channel::Red, 20 + swing, 20 + swing};
        if (change == PLACE)
            first.setX(100 + swing);
        else if (change == GLOW)
            first.setGlow({WHITE, 0.3, blur.blurX, blur.blurY});
        else if (change == TEAR)
            screen->setFilters({blur, tear, tear, tear, blur});
        benchmark::DoNotOptimize(app.screen());
    }
}

void atBothDensities(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("density")->DenseRange(1, 2)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(composite, unchanged, NOTHING)->Apply(atBothDensities);
BENCHMARK_CAPTURE(composite, oneMoving, PLACE)->Apply(atBothDensities);
BENCHMARK_CAPTURE(composite, oneGlowSwelling, GLOW)->Apply(atBothDensities);
BENCHMARK_CAPTURE(composite, allTearing, TEAR)->Apply(atBothDensities);

} // namespace
} // namespace glimmora
