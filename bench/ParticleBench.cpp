/*
 * Compares the particle code with yardsticks that do the least work for a similar result. For
 * drawing, a stage with nothing but the particle scene is timed against BareParticles at both ends
 * of the quality scale. For sampling, building ParticleFieldSamples from a file is timed against
 * reading the file's frame and copying finished streams. Both take the shipped presets from the
 * site's settings, and each lifestyle gets an app of its own.
 */
#include "BareParticles.h"
#include "Benchmarks.h"
#include "Figures.h"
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

namespace glimmora {
namespace {

std::shared_ptr<PresetData> shippedPreset(int lifestyle)
{
    NetData::ioClass = classOf<DataIOLocal>;
    const auto settings = SettingsData::fromXML(parseXmlDocument(asText(siteFile(globalSettings().settingsXMLPath))));
    return settings->getPresetDataByName(lifestyleAt(lifestyle).key);
}

void measureDrawingOf(int lifestyle)
{
    ScriptedApp app;
    ParticleStage scene(app.stage());
    const auto head = scene.view->scene->add<HeadContainer>();
    head->y = HeadContainer::Y_SHOWN;
    scene.renderer().particleFieldParent = head;
    const auto preset = shippedPreset(lifestyle);
    scene.manager->setCurrentPresetData(preset);
    // The fades must be over before BareParticles is built, as it keeps the registers of a single
    // moment while the view goes on rendering.
    app.wait(1);
    scene.finishFades();
    app.useGl();

    for (const auto& [quality, name] : {std::pair{0, ", lowest quality"}, {1, ", highest quality"}}) {
        scene.renderer().qualityScale = quality;
        // Built anew for each quality, after the scale is set, because it captures what the view
        // draws at that scale.
        BareParticles bare(*scene.manager, *scene.view);
        Stopwatch ours, yardstick;
        for (int lap = 0; lap < LAPS; ++lap) {
            // Ends in glFinish(), just as bare.draw() does, so both laps include the renderer's
            // work.
            ours.time([&] {
                scene.view->render();
                app.step();
                glFinish();
            });
            yardstick.time([&] { bare.draw(); });
        }
        printRatio(preset->name + name, ours.median(), yardstick.median(), 1.1);
    }
}

void measureSamplingOf(int lifestyle)
{
    ScriptedApp app;
    const GlobalSettings settings;
    const auto preset = shippedPreset(lifestyle);
    // Files are read and sampled once before the laps. This keeps file access out of the times and
    // gives the yardstick finished streams to copy.
    std::vector<std::pair<Bytes, ParticleFieldSamples>> layers;
    for (const auto& layer : preset->layerDatas) {
        const Bytes file = siteFile(settings.particleFieldPath + layer->particleFieldURL);
        layers.emplace_back(file, ParticleFieldSamples(file, layer->particleFieldSampleData));
    }

    Stopwatch ours, yardstick;
    for (int lap = 0; lap < LAPS; ++lap) {
        ours.time([&] {
            // The samples made beforehand lend their data here; the result is built from the file
            // again in every lap.
            for (const auto& [file, samples] : layers)
                keep(ParticleFieldSamples(file, samples.data));
        });
        yardstick.time([&] {
            for (const auto& [file, samples] : layers) {
                ByteView rest = file;
                keep(readFieldFrame(rest));
                const ParticleFieldBufferFrame& frame = samples.frames.front();
                // The array holds copies of the three streams, which is the part of the work that
                // no way of sampling can avoid.
                keep(std::array{frame.vertices, frame.colors, frame.extras});
            }
        });
    }
    printRatio(preset->name, ours.median(), yardstick.median(), 3);
}

} // namespace

void measureParticleDrawing()
{
    printHeading("The particles alone, against bare GL calls");
    for (int lifestyle = 0; lifestyle < LIFESTYLE_COUNT; ++lifestyle)
        measureDrawingOf(lifestyle);
}

void measureSampling()
{
    printHeading("Sampling a preset's layers, against inflating their files and copying their streams");
    for (int lifestyle = 0; lifestyle < LIFESTYLE_COUNT; ++lifestyle)
        measureSamplingOf(lifestyle);
}

} // namespace glimmora
