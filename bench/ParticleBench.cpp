#include "BareParticles.h"
#include "Stopwatch.h"
#include "engine/particles/FieldFile.h"
#include "engine/scene/headphones/HeadContainer.h"
#include "foundation/config/Lifestyle.h"
#include "foundation/records/SettingsData.h"
#include "foundation/storage/DataIOLocal.h"
#include "foundation/xml/XmlParser.h"
#include "support/ParticleStage.h"
#include "support/scripted/Files.h"
#include "support/scripted/ScriptedApp.h"

#include <benchmark/benchmark.h>

namespace glimmora {
namespace {

constexpr int LAPS = 40;
const std::vector<std::int64_t> EVERY_LIFESTYLE{0, 1, 2, 3};

std::shared_ptr<PresetData> shippedPreset(benchmark::State& state)
{
    NetData::ioClass = classOf<DataIOLocal>;
    const auto settings = SettingsData::fromXML(parseXmlDocument(asText(siteFile(globalSettings().settingsXMLPath))));
    const auto preset = settings->getPresetDataByName(LIFESTYLES[state.range()].key);
    state.SetLabel(preset->name);
    return preset;
}

void reportRatio(benchmark::State& state, Stopwatch& ours, Stopwatch& yardstick)
{
    state.counters["ms"] = ours.median();
    state.counters["bare_ms"] = yardstick.median();
    state.counters["ratio"] = ours.median() / yardstick.median();
}

/// A preset's particles through the renderer, against bare GL calls. The ratio should stay below 1.1.
void drawParticles(benchmark::State& state)
{
    ScriptedApp app;
    ParticleStage scene(app.stage());
    const auto head = scene.view->scene->add<HeadContainer>();
    head->y = HeadContainer::Y_SHOWN;
    scene.renderer().particleFieldParent = head;
    scene.renderer().qualityScale = static_cast<double>(state.range(1));
    scene.manager->setCurrentPresetData(shippedPreset(state));
    app.wait(1);
    scene.finishFades();
    app.useGl();

    BareParticles bare(*scene.manager, *scene.view);
    Stopwatch ours, yardstick;
    for (auto _ : state) {
        ours.time([&] {
            scene.view->render();
            glFinish();
        });
        yardstick.time([&] { bare.draw(); });
    }
    reportRatio(state, ours, yardstick);
}
BENCHMARK(drawParticles)
    ->ArgNames({"lifestyle", "quality"})
    ->ArgsProduct({EVERY_LIFESTYLE, {0, 1}})
    ->Iterations(LAPS)
    ->Unit(benchmark::kMillisecond);

/// Sampling a preset's layers, against inflating their file and copying their streams. The ratio should stay below 3.
void sampleParticles(benchmark::State& state)
{
    ScriptedApp app;
    const GlobalSettings settings;
    const auto preset = shippedPreset(state);
    const Bytes file = siteFile(settings.particleFieldPath + preset->currentLayerData()->particleFieldURL);
    std::vector<ParticleFieldSamples> finished;
    for (const auto& layer : preset->layerDatas)
        finished.emplace_back(file, layer->particleFieldSampleData);

    Stopwatch ours, yardstick;
    for (auto _ : state) {
        ours.time([&] {
            for (const ParticleFieldSamples& samples : finished)
                benchmark::DoNotOptimize(ParticleFieldSamples(file, samples.data));
        });
        yardstick.time([&] {
            for (const ParticleFieldSamples& samples : finished) {
                ByteView rest = file;
                benchmark::DoNotOptimize(readFieldFrame(rest));
                const ParticleFieldBufferFrame& frame = samples.frames.front();
                benchmark::DoNotOptimize(std::array{frame.vertices, frame.colors, frame.extras});
            }
        });
    }
    reportRatio(state, ours, yardstick);
}
BENCHMARK(sampleParticles)
    ->ArgName("lifestyle")
    ->ArgsProduct({EVERY_LIFESTYLE})
    ->Iterations(LAPS)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace glimmora
