#pragma once

#include "engine/particles/FieldFile.h"
#include "foundation/input/StageKeyBoard.h"
#include "support/AppTest.h"
#include "support/ParticleStage.h"

namespace glimmora {

/// A small stage, and the means to fill it with hand-made fields.
class ParticleTest : public AppTest {
protected:
    static constexpr int WIDTH = 160, HEIGHT = 120;
    /// A white particle in the middle of a field.
    static constexpr FieldRecord CENTRE{128, 128, 127, 127, 127, 255, 255, 255};

    ParticleTest()
    {
        resize(WIDTH, HEIGHT);
        StageKeyBoard::bind(stage());
        scene.view->setWidth(WIDTH);
        scene.view->setHeight(HEIGHT);
        scene.settings.depthScale = 1;
        serve("one", field({CENTRE}));
    }

    static Bytes field(std::vector<FieldRecord> records)
    {
        return writeFieldFrame({{0, 256, 0, 256, 0, 255}, std::move(records)});
    }

    void serve(const std::string& url, Bytes file)
    {
        machine.network().files[scene.settings.particleFieldPath + url] = std::move(file);
    }

    /// Adds a layer of large white particles that keep still.
    static std::shared_ptr<LayerData> addLayer(PresetData& preset, const std::string& url)
    {
        const auto layer = preset.addLayerData(std::make_shared<LayerData>());
        layer->name = layer->particleFieldURL = url;
        layer->seedTransform();
        layer->effectAmtSpikeOut = 0;
        layer->effectAmtRetroBars = layer->effectPersistance = 1;
        layer->colorMultiplierR = layer->colorMultiplierG = layer->colorMultiplierB = layer->colorMultiplierA = 1;
        layer->colorOffsetR = layer->colorOffsetG = layer->colorOffsetB = 0;
        const auto sampling = layer->particleFieldSampleData = std::make_shared<SampleData>();
        sampling->particleSize = 80, sampling->particleRandomVariation = 0;
        sampling->detailMultiplier = 1, sampling->moduloSkip = 1;
        return layer;
    }

    /// Makes the preset current, and lets its files arrive and its layers fade in.
    void show()
    {
        manager.setCurrentPresetData(preset);
        step(10);
        scene.finishFades();
    }

    Picture picture()
    {
        useGl();
        return *scene.view->renderToPicture(WIDTH, HEIGHT);
    }

    ParticleStage scene{stage()};
    ParticleFieldManager& manager = *scene.manager;
    ParticleFieldRenderer& renderer = scene.renderer();
    std::shared_ptr<PresetData> preset = std::make_shared<PresetData>();
};

/// The most by which a channel differs between two pictures of one size.
inline int largestDifference(const Picture& first, const Picture& second)
{
    int largest = 0;
    for (std::size_t byte = 0; byte < first.pixels().rgba.size(); ++byte)
        largest = std::max(largest, std::abs(first.pixels().rgba[byte] - second.pixels().rgba.at(byte)));
    return largest;
}

} // namespace glimmora
