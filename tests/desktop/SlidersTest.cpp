/*
 * Operates the slider panel that tunes colour, particle size and effects, and reads the result
 * from the user values of the renderer. The constructor reaches the main screen without a face of
 * the user's own, which leaves the panel locked, and open() unlocks it by hand where a test needs
 * it. Further tests cover the panel's own timing, what a change of lifestyle resets, and the
 * full-screen button.
 */
#include "desktop/DesktopTest.h"
#include "desktop/navigation/Navigation.h"
#include "desktop/sliders/SliderModule.h"
#include "engine/render/ParticleFieldRenderer.h"
#include "foundation/records/SettingsData.h"
#include "support/EventLog.h"

namespace glimmora {
namespace {

constexpr Point EDGE{10, 600}, MIDDLE{640, 360};

class SlidersTest : public DesktopTest {
protected:
    SlidersTest()
    {
        machine.page.emplace();
        reachMainScreen();
    }

    // Like renderer(), this dereferences without a check and relies on the constructor having
    // reached the main screen.
    static SliderModule& panel() { return *SliderModule::singleton; }
    static ParticleFieldRenderer& renderer() { return *shell().renderer; }
    // Not the opposite of isCollapsed: while neither caption is shown, as without a face, both are
    // false.
    static bool isOpen() { return shows("EFFECTS") && !shows("CUSTOMIZE"); }
    static bool isCollapsed() { return shows("CUSTOMIZE") && !shows("EFFECTS"); }

    /// The place on the bar at that share of its length.
    static Point onBar(TarvexSlider& slider, double share)
    {
        return slider.localToGlobal({share * slider.width(), 24});
    }

    void open()
    {
        panel().animateOut();
        // Stands in for making a face: the mode is switched while the panel is on its way out, so
        // that it comes in with the sliders enabled.
        panel().slideControlMode = true;
        panel().animateIn();
        wait(1);
    }
};

TEST_F(SlidersTest, WithoutTheUsersFaceTheyCanBeNeitherOpenedNorMoved)
{
    moveTo(EDGE);
    wait(1);
    EXPECT_FALSE(shows("EFFECTS") || shows("CUSTOMIZE"));
    // The navigation is taken away so that it cannot catch the click. The size staying at 1 is
    // then owed to the locked slider.
    find<Navigation>()->removeFromParent();
    click(onBar(*panel().sliderParticleSize, 0.9));
    EXPECT_EQ(renderer().userParticleSize, 1);
}

TEST_F(SlidersTest, ThePanelCollapsesByItselfUnlessThePointerRestsOnIt)
{
    open();
    // Together with the second in open() this makes 4.5 s, when the panel is still open; at 6 s it
    // has collapsed.
    wait(3.5);
    EXPECT_TRUE(isOpen());
    wait(1.5);
    EXPECT_TRUE(isCollapsed());

    moveTo(EDGE);
    wait(7);
    EXPECT_TRUE(isOpen());
    moveTo(MIDDLE);
    wait(1);
    EXPECT_TRUE(isCollapsed());
}

TEST_F(SlidersTest, TheyDriveTheRendererAndADragKeepsThePanelOpen)
{
    open();
    click(onBar(*panel().sliderColour, 0.75));
    EXPECT_NEAR(renderer().userColour, 0.75, 0.01);
    click(onBar(*panel().sliderParticleSize, 0.5));
    EXPECT_NEAR(renderer().userParticleSize, 1.5, 0.02);
    // The drag ends at MIDDLE, where a resting pointer let the panel collapse within a second in
    // the test before. After a drag it has to stay open.
    drag(onBar(*panel().sliderEffects, 0.5), MIDDLE);
    EXPECT_EQ(renderer().userEffects, 2);
    wait(1);
    EXPECT_TRUE(isOpen());
}

TEST_F(SlidersTest, ALifestyleChangeResetsColourAndSizeButNotTheEffects)
{
    panel().sliderEffects->setValue(0.25);
    panel().sliderParticleSize->setValue(9);
    // Values beyond the scale are cut to its end, here 9 to 2.5.
    EXPECT_EQ(renderer().userParticleSize, 2.5);
    // Listens only from here on, so neither setting the same value again nor the change of
    // lifestyle may report a change of the effects.
    EventLog log(*panel().sliderEffects, Event::CHANGE);
    panel().sliderEffects->setValue(0.25);

    pick(1);
    wait(2.1);
    EXPECT_EQ(renderer().userColour, shell().settingsData->currentPresetData()->colorSliderOffset);
    EXPECT_EQ(renderer().userParticleSize, 1);
    EXPECT_EQ(renderer().userEffects, 0.25);
    EXPECT_TRUE(log.empty());
}

TEST_F(SlidersTest, FullScreenHidesSeeMoreUntilItIsLeftByButtonOrBySystem)
{
    // The second round leaves full screen through the surface, as the system would, and also shows
    // that it can be entered a second time.
    for (const bool byButton : {true, false}) {
        clickText("GO FULL SCREEN");
        wait(1);
        EXPECT_TRUE(stage().isFullScreen());
        EXPECT_FALSE(shows("SEE MORE MODELS"));

        if (byButton)
            clickText("EXIT FULL SCREEN");
        else
            machine.surface().fullScreenWanted = false;
        wait(1);
        EXPECT_FALSE(stage().isFullScreen());
        EXPECT_TRUE(shows("SEE MORE MODELS") && shows("GO FULL SCREEN"));
    }
}

} // namespace
} // namespace glimmora
