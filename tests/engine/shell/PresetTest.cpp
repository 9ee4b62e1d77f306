/*
 * Drives the running shell through lifestyle changes, a user's face, naming dialogs, duplication
 * and saving, then checks the records against what the renderer, the GUI and the network received.
 * The start-up is over before a test body begins, so replies scripted there affect what the test
 * does next. The accessors look the current record up afresh, and so move to a new preset or layer
 * as soon as it is the current one. Errors that a test provokes are collected with takeErrors(),
 * which also clears the way for its next check.
 */
#include "ShellTest.h"
#include "engine/particles/ParticleFieldBuffer.h"
#include "engine/render/ParticleFieldManager.h"
#include "engine/render/ParticleFieldRenderer.h"
#include "engine/scene/Global3DAssets.h"
#include "engine/scene/headphones/HeadContainer.h"
#include "engine/shell/Dialog.h"
#include "engine/shell/ICustomiseSliders.h"
#include "engine/shell/Notice.h"
#include "runtime/scene3d/View3D.h"
#include "support/Finding.h"

namespace glimmora {
namespace {

using namespace testing;

constexpr Modifiers CTRL{.ctrl = true};

struct MockSliders : ICustomiseSliders {
    MOCK_METHOD(void, tweenSliders, (double, double, double, double), (override));
};

class PresetTest : public ShellTest {
protected:
    // reveal() launches the program itself when there is no Main yet, so no test here calls
    // launch().
    void SetUp() override { reveal(); }

    // Dereferences the current selection without a check, so a preset must be current. A reference
    // kept from here goes on naming the old record after the selection has moved.
    static PresetData& preset() { return *settings().currentPresetData(); }
    static LayerData& layer() { return *preset().currentLayerData(); }

    // Types into whatever has the keyboard, so the dialog must already be open.
    void answer(std::string_view name)
    {
        type(name);
        pressKey(Key::ENTER);
    }
};

TEST_F(PresetTest, ALifestyleBringsItsLookAndLeavesTheEffectsSliderAlone)
{
    show("ARVELLO");
    ParticleFieldRenderer& renderer = *shell().renderer;
    const auto oldBackground = shell().view->background;
    renderer.userColour = 0.123;
    renderer.userParticleSize = renderer.userEffects = 2;
    MockSliders sliders;
    // Set before the pick because gmock needs an expectation in place before the call it is to
    // match.
    EXPECT_CALL(sliders, tweenSliders(settings().getPresetDataByName("TESSMAR")->colorSliderOffset, 1, 1, 1));

    // Picks directly instead of through show(), whose 4.5 seconds of waiting would skip the states
    // in between.
    gui().pick("TESSMAR");
    EXPECT_EQ(gui().calls.back(), "songs TESSMAR");
    EXPECT_EQ(renderer.qualityScale, 0);
    // The colour still has the user's value after 0.9 seconds and must have reached the preset's
    // offset after 4.1.
    wait(0.9);
    EXPECT_EQ(renderer.userColour, 0.123);
    wait(3.2);
    EXPECT_EQ(renderer.userColour, preset().colorSliderOffset);
    EXPECT_EQ(renderer.colorSliderOffset, preset().colorSliderOffset);
    // Both values started at 2, so a reset that touched the effects as well would show up in the
    // next line.
    EXPECT_EQ(renderer.userParticleSize, 1);
    EXPECT_EQ(renderer.userEffects, 2);
    EXPECT_EQ(Global3DAssets::singleton->lightCenter->color, preset().glowColor);
    EXPECT_NE(shell().view->background, oldBackground);
    EXPECT_THAT(shell().headContainer->currentHeadphonesContainer()->url, HasSubstr("Tessmar"));
}

TEST_F(PresetTest, EachShippedLifestyleDrawsAboutThirtyThousandParticles)
{
    // What a machine without a GPU draws at the frame rate it aims for.
    for (const char* lifestyle : {"ARVELLO", "TESSMAR", "KINDRO", "VOSKEL"}) {
        show(lifestyle);
        int particles = 0;
        for (const auto& layer : shell().particleFieldManager->currentPresetBuffer()->layers()) {
            ASSERT_TRUE(layer->particleFieldSamples()) << layer->data()->name;
            const ParticleFieldBufferFrame& frame = layer->particleFieldSamples()->frames.at(0);
            // An inactive layer must have samples too but adds nothing to the sum, because the
            // condition fails before the first chunk. Just the first frame of a layer is counted.
            for (int chunk = 0; layer->data()->active && chunk < frame.totalBuffers(); ++chunk)
                particles += frame.countsParticles(chunk);
        }
        EXPECT_THAT(particles, AllOf(Gt(25'000), Lt(35'000))) << lifestyle;
    }
}

TEST_F(PresetTest, WhatCannotBeHadIsReportedAndTheRestStillApplies)
{
    network.fail("Kindro.obj");
    network.fail("particleFields/kindro");
    show("KINDRO");
    // The two failures may be reported in either order.
    EXPECT_THAT(takeErrors(), UnorderedElementsAre(HasSubstr("Kindro.obj"), HasSubstr("particleFields/kindro")));
    EXPECT_TRUE(shell().view->background);
    EXPECT_FALSE(gui().siteSpinnerTurning);

    show("NOWHERE");
    // Exactly one error is expected here, so the two from KINDRO must be gone from the list by
    // now.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("NOWHERE")));
    EXPECT_EQ(settings().currentPresetName, "KINDRO");
}

TEST_F(PresetTest, SkipHeadphonesAppliesNothing)
{
    globalSettings().skipHeadphones = true;
    show("KINDRO");
    EXPECT_EQ(settings().currentPresetName, "KINDRO");
    // The disjunction has to be false, so both the background and the headphones must be absent
    // although the preset's name has changed.
    EXPECT_FALSE(shell().view->background || shell().headContainer->currentHeadphonesContainer());
}

TEST_F(PresetTest, TheUsersFaceStaysUntilItIsDisposedOfOrAnEmptyOneComes)
{
    sendFace(WHITE);
    show("VOSKEL");
    EXPECT_TRUE(ParticleFieldBuffer::overrideBuffer);
    shell().disposeCustomFace();
    EXPECT_FALSE(ParticleFieldBuffer::overrideBuffer);

    // Sent again so that the black picture has a face to remove; without it the last check would
    // pass on the disposal alone.
    sendFace(WHITE);
    const auto black = std::make_shared<Picture>(50, 50, Picture::OPAQUE);
    gui().emit(CustomVoxelEvent::READY, black, black);
    EXPECT_FALSE(ParticleFieldBuffer::overrideBuffer);
}

TEST_F(PresetTest, NewRecordsTakeTheirNamesFromADialog)
{
    const std::size_t presets = settings().presetDatas.size();
    pressKey('N', CTRL);
    // The middle of a window of 1280 by 720.
    EXPECT_EQ(find<Dialog>()->position(), (Point{640, 360}));
    pressKey(Key::ESCAPE);
    // With the dialog gone, Enter must find nothing left to confirm, so the number of presets
    // stays the same.
    pressKey(Key::ENTER);
    EXPECT_EQ(settings().presetDatas.size(), presets);

    pressKey('N', CTRL);
    answer("mine");
    EXPECT_EQ(preset().name, "mine");
    // The new preset has no layers yet, so no dialog may open.
    shell().duplicateLayer();
    EXPECT_FALSE(find<Dialog>()) << "there is no layer to duplicate";

    pressKey('L', CTRL);
    // Pressed while the first dialog is still unanswered. Two presses and one answer must give two
    // layers: the earlier one is called "lol", and the answer names the later one.
    pressKey('L', CTRL);
    answer("second");
    ASSERT_EQ(preset().layerDatas.size(), 2u);
    EXPECT_EQ(preset().layerDatas[0]->name, "lol");
    EXPECT_EQ(layer().transformData->name, "second");
    EXPECT_FALSE(find<Dialog>());
}

TEST_F(PresetTest, DuplicatesShareNothingWithTheirOriginals)
{
    // Keeps hold of the original, because preset() means the copy once the dialog has been
    // answered.
    const auto original = settings().currentPresetData();
    const std::string before = original->composeXML().toString();
    // Changes one value in each of two nested records, the transform and the sampling. A copy that
    // shared either of them would change its original too, and the XML taken beforehand would no
    // longer match.
    const auto spoil = [](LayerData& edited) {
        edited.transformData->offsetX += 5;
        edited.particleFieldSampleData->moduloSkip += 1;
    };

    shell().duplicatePreset();
    EXPECT_EQ(find<Dialog>()->value(), original->name + "copy");
    answer("twin");
    ASSERT_EQ(preset().layerDatas.size(), original->layerDatas.size());
    EXPECT_EQ(layer().composeXML().toString(), original->currentLayerData()->composeXML().toString());
    spoil(layer());

    // Stays with the twin's layer while layer() moves on to the echo.
    LayerData& first = layer();
    const std::string firstBefore = first.composeXML().toString();
    shell().duplicateLayer();
    answer("echo");
    EXPECT_EQ(layer().name, "echo");
    spoil(layer());
    EXPECT_EQ(first.composeXML().toString(), firstBefore);
    EXPECT_EQ(original->composeXML().toString(), before);

    // The echo was copied from a layer already shifted by 5 and was then shifted by 5 more, so its
    // offset differs from that of the first layer until the transform is pasted.
    shell().copyTransform();
    const double copied = layer().transformData->offsetX;
    // The name decides which layer is current, and with it where the paste goes.
    preset().currentLayerName = first.name;
    shell().pasteTransform();
    EXPECT_EQ(first.transformData->offsetX, copied);
}

TEST_F(PresetTest, OnlyAFailedSaveIsShown)
{
    network.reply("save_settings.php", "Saving is switched off", 403);
    pressKey('S', CTRL);
    wait(1);
    EXPECT_TRUE(findText("Saving is switched off"));
    EXPECT_THAT(takeErrors(), SizeIs(1));

    network.reply("save_settings.php", "");
    // Written straight into the record, so finding it in the request proves that saving reads the
    // record as it is now.
    layer().passes = 77;
    pressKey('S', CTRL);
    wait(1);
    // Takes the latest request, so nothing else may be requested between the save and this line.
    EXPECT_THAT(std::string(asText(network.requests.back().body)), HasSubstr("passes=\"77\""));
    EXPECT_FALSE(find<Notice>());
}

} // namespace
} // namespace glimmora
