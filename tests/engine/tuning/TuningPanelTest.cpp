/*
 * Works the tuning panel inside the running shell as a user would, and checks the edited records,
 * the particle samplings and the saved settings behind it. A test opens the panel on a lifestyle,
 * finds controls by field name or visible text, and lets frames pass so that edits take effect.
 * The helpers search the stage anew at each call, so the panel must exist before they are used.
 */
#include "engine/particles/ParticleFieldBuffer.h"
#include "engine/render/ParticleFieldManager.h"
#include "engine/shell/ShellTest.h"
#include "engine/tuning/GUIDebugGlimmora.h"
#include "engine/tuning/bound/DataSelectorComboBox.h"
#include "engine/tuning/bound/ToggleBox.h"
#include "engine/tuning/bound/VisHSlider.h"

namespace glimmora {
namespace {

constexpr Modifiers CTRL{.ctrl = true}, CTRL_SHIFT{.ctrl = true, .shift = true};
// The values are positions in the search result of selector(), so the preset's box has to be found
// before the layer's.
enum Selector { PRESET, LAYER };

class TuningPanelTest : public ShellTest {
protected:
    // Tab moves the panel from hidden to partly shown to fully shown, hence two presses.
    void openPanel(std::string_view lifestyle = "TESSMAR")
    {
        launch();
        reveal();
        show(lifestyle);
        pressKey(Key::TAB);
        pressKey(Key::TAB);
    }

    static GUIDebug& panel() { return *find<GUIDebug>(); }
    static LayerData& layer() { return *settings().currentPresetData()->currentLayerData(); }
    static ComboBox& selector(Selector which) { return *findAll<DataSelectorComboBox>().at(which); }

    // The pointer serves as an identity: a different one means that the current layer was sampled
    // again.
    static std::shared_ptr<ParticleFieldSamples> particles()
    {
        const PresetBuffer& preset = *shell().particleFieldManager->currentPresetBuffer();
        return preset.getLayerBufferByData(preset.data()->currentLayerData())->particleFieldSamples();
    }

    // Compares the end of the bound path, so "passes" is enough to find a longer path ending in
    // it. The first match wins.
    static VisHSlider& slider(std::string_view field)
    {
        for (const auto& candidate : findAll<VisHSlider>(panel()))
            if (candidate->targetPropertyName().ends_with(field))
                return *candidate;
        throw std::invalid_argument("There is no such slider");
    }

    // A point at the given share of the slider's width and half its height, in stage coordinates.
    static Point along(std::string_view field, double share)
    {
        return slider(field).localToGlobal({share * slider(field).width(), slider(field).height() / 2});
    }

    void choose(Selector which, std::string_view item)
    {
        click(selector(which));
        // Searches just the stage's topmost child, where the opened list lies, because the same
        // text may also stand elsewhere in the panel.
        click(findText(item, *stage().children().back()));
        wait(1);
    }

    void name(std::string_view text)
    {
        type(text);
        pressKey(Key::ENTER);
        step();
    }
};

TEST_F(TuningPanelTest, AnEditSurvivesSavingAndRestarting)
{
    // Stores what is saved as the settings file, so that the run after the restart loads it.
    network.respond("save_settings.php", [this](const HttpRequest& request) {
        network.files["assets/xml/settings.xml"] = request.body;
        return HttpReply{.outcome = HttpReply::Outcome::Ok, .status = 200};
    });
    openPanel();
    choose(PRESET, "KINDRO");
    choose(LAYER, "darts");
    EXPECT_EQ(slider("passes").value(), layer().passes);

    const auto before = particles();
    // The middle of the slider is 2.25, checked at the end in KINDRO. This edit and the rotation
    // come before the duplication, so the copy "night" takes both along.
    drag(along("particleSize", 0.1), along("particleSize", 0.5));
    step();
    EXPECT_NE(particles(), before);
    click(along("rotationZ", 0.25));

    click(findText("Duplicate Preset"));
    name("night");
    // The sparks are duplicated as "embers", which then gets the transform of the darts and with
    // it their rotation of 90. The sparks keep their own, which is checked after the restart.
    choose(LAYER, "sparks");
    pressKey('D', CTRL);
    name("embers");
    choose(LAYER, "darts");
    click(findText("Copy Transform"));
    choose(LAYER, "embers");
    pressKey('V', CTRL_SHIFT);
    click(along("passes", 0.21));
    click(findText("layer active"));
    EXPECT_EQ(slider("rotationZ").value(), 90);
    pressKey('S', CTRL);
    wait(1);

    restart();
    openPanel();
    choose(PRESET, "night");
    // Nobody chose this layer after the restart, so the preset must have saved which one was
    // current.
    EXPECT_EQ(selector(LAYER).selectedItem(), "embers");
    EXPECT_EQ(slider("rotationZ").value(), 90);
    EXPECT_EQ(slider("passes").value(), 4);
    EXPECT_FALSE(find<ToggleBox>()->selected());
    choose(LAYER, "sparks");
    EXPECT_NE(slider("rotationZ").value(), 90);
    choose(PRESET, "KINDRO");
    EXPECT_EQ(slider("particleSize").value(), 2.25);
    // The layer was added to the copy and must not have reached the original preset.
    EXPECT_THAT(selector(LAYER).items(), testing::Not(testing::Contains("embers")));
}

TEST_F(TuningPanelTest, DraggingASamplingSliderKeepsOnlyAFewSamplings)
{
    constexpr int MOVES = 30;
    openPanel();
    // Weak pointers do not keep a sampling alive, so those that have expired are the ones given
    // up.
    std::vector<std::weak_ptr<ParticleFieldSamples>> made;
    press(along("particleSize", 0));
    for (int move = 1; move <= MOVES; ++move) {
        const auto before = particles();
        // The factor 1.0 avoids a whole-number division, which would give 0 until the last move.
        moveTo(along("particleSize", 1.0 * move / MOVES));
        step(2); // the slider follows in a frame, and the sampling comes between that one and the next
        ASSERT_NE(particles(), before);
        made.push_back(particles());
    }
    EXPECT_EQ(layer().particleFieldSampleData->particleSize, 4);
    // Of the 30 samplings made, no more than the permitted unused ones and two others may still
    // exist.
    EXPECT_LE(std::count_if(made.begin(), made.end(), [](const auto& sampling) { return !sampling.expired(); }),
              ParticleFieldBuffer::MAX_UNUSED_SAMPLINGS + 2);
}

TEST_F(TuningPanelTest, EveryControlIsBoundToAField)
{
    openPanel();
    for (const auto& control : findAll<IWeakPropertyReference>(panel())) {
        const std::string path = control->targetPropertyName();
        // A path has to lead to a writable field in either the shell or the global settings; a
        // misspelt one would be found in neither.
        EXPECT_TRUE(shell().propertyAt(path).set || globalSettings().property(path).set) << path;
    }

    // Changes the preset from outside the panel, which has to follow by itself.
    show("ARVELLO");
    EXPECT_EQ(selector(PRESET).selectedItem(), "ARVELLO");
    EXPECT_TRUE(findText(layer().particleFieldURL));
    EXPECT_TRUE(findText("currentPresetData.currentLayerData.transformData.rotationX"));
}

TEST_F(TuningPanelTest, TabCyclesItAndItIsHarmlessBeforeTheSettingsHaveLoaded)
{
    launch([](GlobalSettings& configuration) { configuration.hideSomeGUIs = true; });
    // The panel is there before the settings are, so its controls have no records to work on yet.
    ASSERT_TRUE(waitUntil([] { return find<GUIDebug>() != nullptr; }));
    EXPECT_THAT(shownTexts(panel()), testing::IsEmpty());
    pressKey(Key::TAB);
    EXPECT_TRUE(findText("layer active") && !findText("passes") && !findText("Duplicate"));
    pressKey(Key::TAB);
    EXPECT_TRUE(findText("layer active") && findText("passes") && findText("Duplicate"));
    // These stay away even when the panel is fully open, because hideSomeGUIs is set.
    EXPECT_FALSE(findText("rotationX") || findText("New Preset") || findText("Copy Transform"));

    // Clicks everything there is, to show that no control fails without a preset.
    for (const auto& control : findAll<Sprite>(panel()))
        click(control);
    // The third press completes the cycle and hides the panel again.
    pressKey(Key::TAB);
    EXPECT_THAT(shownTexts(), testing::IsEmpty());
}

using TuningScreens = TuningPanelTest;

TEST_F(TuningScreens, ThePanelFitsTheWindowBesideALitFace)
{
    openPanel("ARVELLO");
    // The two left columns grow towards each other, so the upper one must end before the lower one
    // begins.
    EXPECT_LT(panel().topLeft->getBounds(stage()).bottom(), panel().bottomLeft->getBounds(stage()).y);
    EXPECT_LE(panel().topRight->getBounds(stage()).right(), 1280);
    EXPECT_LE(panel().bottomLeft->getBounds(stage()).bottom(), 720);
    for (const auto& button : findAll<Button>(panel()))
        EXPECT_LE(find<Label>(*button)->textWidth(), find<Label>(*button)->width() - 2 * TextField::GUTTER)
            << button->caption();

    moveTo({400, 360});
    wait(2);
    // Switched on late, so that the long wait before it passes without drawing.
    useGl();
    wait(0.2);
    saveScreen("tuning-panel");

    // Opens the dialog for a duplicate layer, so that the second picture shows it together with an
    // open list.
    pressKey('D', CTRL);
    click(selector(PRESET));
    moveTo({100, 50});
    saveScreen("tuning-panel-choosing");
}

} // namespace
} // namespace glimmora
