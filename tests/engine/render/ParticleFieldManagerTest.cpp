/*
 * Sets presets on the manager and watches which files it requests, which samplings its layers get
 * and how far each layer has faded in. Setting a preset starts the requests, later frames bring
 * the files and samplings, and collecting the layers moves the fades on. The last tests look at a
 * single layer's placing and colours.
 */
#include "ParticleTest.h"

namespace glimmora {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointwise;

class ParticleFieldManagerTest : public ParticleTest {
protected:
    /// One frame's layers, each as its name and its life in tenths.
    std::vector<std::string> collect()
    {
        std::vector<std::string> layers;
        // Asking for the layers is what moves the fades on, a tenth each time, so the number of
        // calls matters. The result is null when there is nothing to render, which must not be the
        // case here.
        for (const auto& layer : *manager.collectLayerBuffersToRender())
            layers.push_back(layer->data()->name + ' ' + std::to_string(std::lround(layer->life() * 10)));
        return layers;
    }

    LayerBuffer& layer(std::size_t index) { return *manager.currentPresetBuffer()->layers().at(index); }
    std::size_t requests() { return machine.network().requestsTo(scene.settings.particleFieldPath).size(); }
};

TEST_F(ParticleFieldManagerTest, FetchesEachFileInTurnUntilItHasComeAndGoesOnAfterAFailure)
{
    serve("broken", Bytes(20, 0xFF));
    for (const char* url : {"missing", "broken", "one", "one"})
        addLayer(*preset, url);
    manager.setCurrentPresetData(preset);
    // The other files wait for their turn, and the second "one" needs no request of its own.
    EXPECT_EQ(requests(), 1u);

    step(10);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("missing"), HasSubstr("broken")));
    EXPECT_FALSE(layer(0).particleFieldSamples() || layer(1).particleFieldSamples());
    ASSERT_TRUE(layer(2).particleFieldSamples());
    EXPECT_EQ(layer(2).particleFieldSamples(), layer(3).particleFieldSamples());

    // Without sample data of its own, this layer needs a different sampling of a file that has
    // already been fetched.
    addLayer(*preset, "one")->particleFieldSampleData.reset();
    manager.setCurrentPresetData(preset);
    EXPECT_EQ(layer(4).particleFieldSamples(), nullptr) << "a new sampling comes between frames";
    step();
    EXPECT_TRUE(layer(4).particleFieldSamples()) << "of the file that is there already";
    // These are missing, broken, one, and missing again. The broken file did arrive, so it is not
    // fetched a second time although it could not be read.
    EXPECT_EQ(requests(), 4u) << "the missing file is asked for again, and only that one";
}

TEST_F(ParticleFieldManagerTest, AFileThatFailedIsAskedForOnceMoreWhenAPresetNextNeedsIt)
{
    int answers = 0;
    machine.network().respond("blip", [&](const HttpRequest&) {
        // The first request fails and any later one succeeds, so a retry at the wrong time would
        // show as particles that should not be there.
        return answers++ == 0 ? HttpReply{.error = "no answer"}
                              : HttpReply{.outcome = HttpReply::Outcome::Ok, .status = 200, .body = field({CENTRE})};
    });
    addLayer(*preset, "blip");
    addLayer(*preset, "blip");
    PresetData custom;
    // The custom layer wants the same file as the two layers of the preset, and together they
    // still cause one request.
    manager.setCustomLayerData(addLayer(custom, "blip"));
    manager.setCurrentPresetData(preset);
    for (int frame = 0; frame < 30; ++frame, step())
        manager.collectLayerBuffersToRender();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("blip")));
    EXPECT_EQ(requests(), 1u) << "not again within the same application";
    EXPECT_FALSE(layer(0).particleFieldSamples() || layer(1).particleFieldSamples());

    // Setting the same preset again counts as a new need and allows one more try. Once the file is
    // there, setting it yet again asks for nothing.
    manager.setCurrentPresetData(preset);
    step(2);
    EXPECT_TRUE(layer(0).particleFieldSamples() && layer(1).particleFieldSamples());
    EXPECT_EQ(requests(), 2u);
    manager.setCurrentPresetData(preset);
    EXPECT_EQ(requests(), 2u);
}

TEST_F(ParticleFieldManagerTest, PresetsCrossFadeByATenthAFrame)
{
    EXPECT_EQ(manager.collectLayerBuffersToRender(), nullptr);
    addLayer(*preset, "one")->name = "old";
    show();
    const auto next = std::make_shared<PresetData>();
    addLayer(*next, "one")->name = "new";
    manager.setCurrentPresetData(next);
    // Both presets are drawn during the change, the old one first.
    EXPECT_THAT(collect(), ElementsAre("old 9", "new 1"));

    // A hidden frame does not move the fades on: one call came before it, eight follow in the
    // loop, and the tenth ends the change.
    scene.settings.hideParticles = true;
    EXPECT_EQ(manager.collectLayerBuffersToRender(), nullptr);
    scene.settings.hideParticles = false;
    for (int frame = 2; frame < 10; ++frame)
        collect();
    // The old layer is still listed in the frame in which its life reaches zero and is gone in the
    // next.
    EXPECT_THAT(collect(), ElementsAre("old 0", "new 10"));
    EXPECT_THAT(collect(), ElementsAre("new 10"));
}

TEST_F(ParticleFieldManagerTest, LayersCanBeSwitchedOffAndIsolated)
{
    const auto first = addLayer(*preset, "one");
    addLayer(*preset, "one")->name = "two";
    manager.setCurrentPresetData(preset);
    EXPECT_THAT(collect(), ElementsAre("one 0", "two 0")) << "no fade before the particles are there";
    step(2);
    collect();
    first->active = false;
    // The layer that is off keeps the life it had, so it comes back at 2 and not at 1, though now
    // behind the other.
    EXPECT_THAT(collect(), ElementsAre("two 2"));
    first->active = true;
    EXPECT_THAT(collect(), ElementsAre("two 3", "one 2"));

    manager.isolateCurrentLayer = true;
    preset->currentLayerName = "one";
    // An isolated layer is shown at full life at once, without a fade.
    EXPECT_THAT(collect(), ElementsAre("one 10"));
    preset->currentLayerName = "nobody";
    // A name that no layer bears gives an empty list, not a null one.
    EXPECT_THAT(collect(), IsEmpty());
}

TEST_F(ParticleFieldManagerTest, NoLayerKeepsAFaceThatWasDropped)
{
    ParticleFieldBuffer::overrideBuffer = std::make_shared<ParticleFieldBuffer>(field({CENTRE, CENTRE}));
    manager.setCustomLayerData(addLayer(*preset, "one"));
    show();
    // Held weakly, so that the test itself does not keep the face's sampling alive.
    const std::weak_ptr face = layer(0).particleFieldSamples();
    // The face has two particles and the file one, so the count tells which of them the layer
    // uses.
    EXPECT_EQ(face.lock()->frames[0].countsParticles(0), 2);

    ParticleFieldBuffer::overrideBuffer.reset();
    show();
    EXPECT_EQ(layer(0).particleFieldSamples()->frames[0].countsParticles(0), 1);
    EXPECT_TRUE(face.expired());
}

TEST_F(ParticleFieldManagerTest, ALayerIsScaledTurnedMovedAndThenFlattened)
{
    TransformData& transform = *addLayer(*preset, "one")->transformData;
    show();
    scene.settings.depthScale = 0.75;
    transform.scaleX = 2, transform.scaleY = 3, transform.scaleZ = 4;
    transform.rotationX = transform.rotationY = transform.rotationZ = 90;
    transform.offsetX = 10, transform.offsetY = 20, transform.offsetZ = std::nan("");
    const glm::dvec4 point = layer(0).localTransform() * glm::dvec4(1);
    // Scaling makes (1, 1, 1) into (2, 3, 4), the turns make that (4, 3, -2), and the offsets (14,
    // 23, -2), where the NaN counts as no offset. Flattening comes last and takes y to 23 × 0.75 =
    // 17.25.
    EXPECT_THAT((std::array{point.x, point.y, point.z}), Pointwise(DoubleNear(1e-9), {14.0, 17.25, -2.0}));
}

TEST_F(ParticleFieldManagerTest, ALayersColoursAreCutToLevelsAndTurnedInWholeSteps)
{
    const auto data = addLayer(*preset, "one");
    data->colorMultiplierG = data->colorMultiplierB = 0;
    data->colorOffsetB = -2;
    show();
    // Of 255 levels 0.19 is 48.45, cut to 48, and the blue offset of -2 × 0.19 × 255 = -96.9 is
    // cut towards zero to -96. The alpha is not cut.
    const LayerBuffer::Colours plain{48.0 / 255, 0, 0, 0.19, 0, 0, -96.0 / 255, 0};
    EXPECT_EQ(layer(0).getColorTransform(0.19), plain);
    // A turn of 0.004 is too small to make a step, while 0.006 is enough for one.
    EXPECT_EQ(layer(0).getColorTransform(0.19, 0.004), plain);
    EXPECT_NE(layer(0).getColorTransform(0.19, 0.006), plain);

    // A third of a turn back takes red to blue, and blue to green.
    layer(0).setLife(0.5);
    EXPECT_THAT(layer(0).getColorTransform(1, 1.0 / 3), Pointwise(DoubleNear(0.03), {0., 0., .5, .5, 0., -1., 0., 0.}));
}

} // namespace
} // namespace glimmora
