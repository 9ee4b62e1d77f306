/*
 * Clicks the lifestyle buttons, hides and shows the navigation and lets time pass unused, then
 * checks what follows in the preset, song, colour and selected button. The tests drive the running
 * desktop screen from DesktopTest: they reach the main screen first, then alternate input with
 * waits, because a change takes effect over time.
 */
#include "desktop/navigation/Navigation.h"

#include "desktop/DesktopTest.h"
#include "desktop/navigation/NavigationButton.h"
#include "foundation/config/TarvexColour.h"
#include "foundation/content/LifeStyleState.h"
#include "runtime/display/Bitmap.h"
#include "support/EventLog.h"

namespace glimmora {
namespace {

using DesktopNavigation = DesktopTest;

TEST_F(DesktopNavigation, APickChangesPresetSongColourAndSelection)
{
    useAnalytics();
    reachMainScreen();
    // Index 0 comes last because it is already selected at the start, and a pick of the selected
    // button is ignored.
    const std::pair<int, std::string> picks[]{{1, "TS-"}, {2, "KD-"}, {3, "VK-"}, {0, "AR-"}};
    for (const auto& [index, songPrefix] : picks) {
        const Lifestyle& lifestyle = lifestyleAt(index);
        pick(index);
        wait(1);
        EXPECT_EQ(preset(), lifestyle.key);
        EXPECT_THAT(song(), testing::StartsWith(songPrefix));
        EXPECT_EQ(LifeStyleState::activeIndex, index);
        EXPECT_EQ(TarvexColour::COLOUR_PIXEL_ICON_OVER, lifestyle.colour);
        EXPECT_EQ(pageViews("LIFE_STYLE_SELECTED:" + std::string(lifestyle.key)), 1);
        for (int other = 0; other < LIFESTYLE_COUNT; ++other)
            EXPECT_EQ(button(other).selected(), other == index);
    }
}

TEST_F(DesktopNavigation, IgnoresTheSelectedButtonAndClicksDuringATitleSwap)
{
    reachMainScreen();
    EventLog log(gui(), NavigationEvent::SECTION_CHANGE);
    pick(0);
    EXPECT_TRUE(log.empty());

    pick(1);
    // After 0.6 s the click on 2 is still dropped and the preset stays TESSMAR; 0.2 s later the
    // same click is taken.
    wait(0.6);
    pick(2);
    EXPECT_EQ(preset(), "TESSMAR");
    wait(0.2);
    pick(2);
    EXPECT_EQ(preset(), "KINDRO");
}

TEST_F(DesktopNavigation, AChangeWhileHiddenShowsNothingAndIsSelectedOnReturn)
{
    reachMainScreen();
    const auto navigation = find<Navigation>();
    navigation->animateOut();
    wait(1);
    navigation->updateButtons(3);
    wait(1);
    for (const auto& picture : findAll<Bitmap>(*navigation))
        EXPECT_FALSE(isShown(*picture));

    navigation->animateIn();
    wait(1);
    EXPECT_TRUE(button(3).selected());
    pick(1);
    EXPECT_EQ(preset(), "TESSMAR");
}

TEST_F(DesktopNavigation, AdvancesWhenIdleButOnlyWithMusicAndAStillMouse)
{
    reachMainScreen([](GlobalSettings& settings) {
        settings.initSection = 3;
        settings.idleDuration = 20;
    });
    moveTo({640, 360});
    wait(19);
    // One pixel of movement starts the idle count again: 38 s have passed by the next check, but
    // only 19 of the required 20 since the move. Two more seconds carry section 3 round to 0.
    moveTo({641, 360});
    wait(19);
    EXPECT_EQ(preset(), "VOSKEL");
    wait(2);
    EXPECT_EQ(preset(), "ARVELLO");

    music().pause();
    // Time without music does not count, so the advance comes only between 18 and 20 s after the
    // resume.
    wait(20);
    music().resume();
    wait(18);
    EXPECT_EQ(preset(), "ARVELLO");
    wait(2);
    EXPECT_EQ(preset(), "TESSMAR");
}

} // namespace
} // namespace glimmora
