/*
 * Operates the tuning controls with mouse and keys and checks that they and the fields they are
 * bound to by name agree in both directions. User input goes from a control to its targets, while
 * updateFromTargets() reads the field back into the control. Two layers in one preset serve as
 * targets, and the preset's current name decides which of them a dotted path reaches.
 */
#include "engine/tuning/GUIDebug.h"
#include "engine/tuning/bound/DataSelectorComboBox.h"
#include "engine/tuning/bound/LoadButton.h"
#include "engine/tuning/bound/ToggleBox.h"
#include "engine/tuning/bound/VisHSlider.h"
#include "foundation/input/StageKeyBoard.h"
#include "foundation/records/PresetData.h"
#include "support/AppTest.h"

namespace glimmora {
namespace {

using testing::ElementsAre;

class BoundControlsTest : public AppTest {
protected:
    BoundControlsTest()
    {
        // Key presses in these tests reach the controls through this binding.
        StageKeyBoard::bind(stage());
        for (const auto& layer : {first, second})
            preset.addLayerData(layer);
        // The preset's current name is set together with the layer's, so that "currentLayerData"
        // leads to the first layer.
        first->name = preset.currentLayerName = "first";
        second->name = "second";
    }

    PresetData preset;
    std::shared_ptr<LayerData> first = std::make_shared<LayerData>(), second = std::make_shared<LayerData>();
};

TEST_F(BoundControlsTest, ASliderWritesStepsToAllTargetsAndReadsTheFirst)
{
    const auto slider = stage().add<VisHSlider>(*first, "passes", 0, 100, 50);
    slider->addTarget(*second);
    EventLog log(*slider, Event::CHANGE);

    // Four pixels make one unit: 149.25 / 4 is 37.3125, which the slider rounds to 37.3 and the
    // whole-number field keeps as 37.
    click({149.25, 5});
    EXPECT_EQ(slider->value(), 37.3);
    EXPECT_EQ(first->passes, 37);
    EXPECT_EQ(second->passes, 37);

    // Whole values must arrive exactly, with none falling one short through rounding. The last
    // click, at 396, leaves 99 in both layers.
    for (int whole = 0; whole < 100; whole += 3) {
        click({whole * 4.0, 5});
        EXPECT_EQ(first->passes, whole);
    }

    log.clear();
    // Beyond the slider's range. The slider stops at 100, and the second layer keeps 99 because
    // reading neither writes to the targets nor emits a change.
    first->passes = 400;
    slider->updateFromTargets();
    EXPECT_EQ(slider->value(), 100);
    EXPECT_EQ(second->passes, 99);
    EXPECT_TRUE(log.empty());
}

TEST_F(BoundControlsTest, ADragKeepsItsGripAndChangesTheValueOnceAFrame)
{
    const auto slider = stage().add<VisHSlider>(*first, "retroBarsScale", 0, 400, 100.1);
    EventLog log(*slider, Event::CHANGE);
    // The handle stands at 100.1, one pixel to a unit. A click this close to it grips it without
    // moving it.
    click({102, 5});
    EXPECT_TRUE(log.empty());

    // Gripped 3 pixels right of the handle's value, so the last move, to 203, gives 200. The three
    // moves fall into one frame and make one change, and the pointer may leave the slider's height
    // meanwhile.
    press({103.1, 5});
    for (const double x : {150, 180, 203})
        moveTo({x, 300});
    step(3);
    EXPECT_EQ(log.count(Event::CHANGE), 1);
    EXPECT_EQ(first->retroBarsScale, 200);

    // Far past the end, so the value stops at 400; the move after the release no longer counts.
    release({900, 300});
    moveTo({50, 5});
    step();
    EXPECT_EQ(first->retroBarsScale, 400);
}

TEST_F(BoundControlsTest, AComboBoxWritesTheChoiceBeforeAnyoneHearsOfIt)
{
    const auto box = stage().add<DataSelectorComboBox>(preset, "layerDatas", "currentLayerName");
    preset.currentLayerName = "gone";
    box->updateFromTargets();
    EXPECT_FALSE(box->selectedIndex());

    std::vector<std::string> heard;
    // Reads the preset instead of the box, which shows that the field was written before the event
    // went out.
    box->on(Event::SELECT, box.get(), [&] { heard.push_back(preset.currentLayerName); });
    click(box);
    // A click elsewhere closes the list, as Tab does below. Neither may count as a choice, so the
    // listener hears just one.
    click({600, 400});
    EXPECT_FALSE(box->isOpen());
    click(box);
    pressKey(Key::TAB);
    EXPECT_FALSE(box->isOpen());

    click(box);
    click(findText("second"));
    EXPECT_THAT(heard, ElementsAre("second"));
    EXPECT_THAT(shownTexts(), ElementsAre("second"));
}

TEST_F(BoundControlsTest, KeysWorkLikeClicksAndAMissingLinkIsLeftAlone)
{
    int loads = 0;
    const auto box = stage().add<ToggleBox>(preset, "currentLayerData.active", "on", 'A', Modifiers{.alt = true});
    // Both controls use the key A and differ by Alt alone. The single load counted below shows
    // that the toggle's shortcut did not set off the button too.
    const auto button = make<LoadButton>(preset, "currentLayerData.name", Callback<>(box.get(), [&] { ++loads; }), 'A');
    box->updateFromTargets();
    button->updateFromTargets();
    EXPECT_EQ(button->caption(), "first");

    pressKey('A', {.alt = true});
    EXPECT_FALSE(first->active);
    click(box);
    EXPECT_TRUE(first->active);
    pressKey('A');
    EXPECT_EQ(loads, 1);

    // No layer has this name, so the path breaks off halfway. The click must change neither layer,
    // and reading falls back to unselected and an empty caption.
    preset.currentLayerName = "gone";
    click(box);
    box->updateFromTargets();
    button->updateFromTargets();
    EXPECT_TRUE(first->active);
    EXPECT_FALSE(box->selected());
    EXPECT_EQ(button->caption(), "");
}

TEST_F(BoundControlsTest, ColumnsGrowFromTheirCorners)
{
    const auto panel = stage().add<GUIDebug>();
    resize(1000, 600);
    const auto block = [] {
        auto shape = make<Shape>();
        shape->graphics().hitRect({0, 0, 200, 20});
        return shape;
    };
    const auto places = [&](SubGUI& column) {
        column.addChild(block());
        column.cursorY += 10;
        column.addChild(block());
        column.addChildH(block());
        column.addChildH(block());
        std::vector<Point> corners;
        for (const auto& child : column.children())
            corners.push_back(child->localToGlobal({}));
        return corners;
    };
    using P = Point;
    // Blocks are 200 by 20 with gaps of 4. The second lies at 4 + 20 + 4 + 10 = 38, the last one
    // beside its neighbour at 4 + 200 + 4 = 208.
    EXPECT_THAT(places(*panel->topLeft), ElementsAre(P{4, 4}, P{4, 38}, P{4, 62}, P{208, 62}));
    // Here the column grows upwards, from 572 by the same 34 to 538, and the row grows to the
    // left, from 792 by 204 to 588.
    EXPECT_THAT(places(*panel->bottomRight), ElementsAre(P{796, 572}, P{796, 538}, P{792, 538}, P{588, 538}));
}

} // namespace
} // namespace glimmora
