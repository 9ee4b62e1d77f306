/*
 * Checks how the desktop build starts: what is on show, which song plays, when the intro ends, and
 * how the global settings alter the first screen. Each test arranges the page, the held reply or
 * the settings first, and only then launches or goes on to the main screen. Waits move the clock
 * forward, and an EventLog tells when the events came.
 */
#include "desktop/DesktopTest.h"
#include "desktop/navigation/NavigationButton.h"
#include "foundation/config/TarvexColour.h"
#include "foundation/content/LifeStyleState.h"
#include "support/EventLog.h"

namespace glimmora {
namespace {

using testing::ElementsAre;

using DesktopStart = DesktopTest;

// Slack in seconds on either side of an expected time, so that 5.6 accepts 5.56 to 5.64.
constexpr double FRAMES = 0.04;

TEST_F(DesktopStart, TheIntroLeadsToTheFirstLifestyleWithItsSongPlaying)
{
    machine.page.emplace();
    launch();
    const double start = frameClock().seconds();
    // Made before the first wait, or the event expected 0.4 s after the launch would be missed.
    EventLog log(gui(), ContentEvent::ANIMATED_IN, NavigationEvent::BRING_IN_HEADPHONES);
    wait(4);
    EXPECT_THAT(shownTexts(), ElementsAre("FEEL THE MUSIC LIKE NEVER BEFORE"));
    EXPECT_TRUE(isShown(*gui().curtain));

    finishIntro();
    EXPECT_THAT(log.types(), ElementsAre("ANIMATED_IN", "BRING_IN_HEADPHONES"));
    EXPECT_NEAR(log.timeOf(ContentEvent::ANIMATED_IN) - start, 0.4, FRAMES);
    EXPECT_NEAR(log.timeOf(NavigationEvent::BRING_IN_HEADPHONES) - start, 5.6, FRAMES);

    // The two waits bracket the title: it must be absent after 2.9 s and there by 3.2 s.
    wait(2.9);
    EXPECT_FALSE(isShown(*gui().curtain));
    EXPECT_TRUE(shows("GO FULL SCREEN") && shows("SEE MORE MODELS"));
    EXPECT_FALSE(shows("AMBER MILE") || shows("EFFECTS"));
    EXPECT_TRUE(music().playing());
    EXPECT_EQ(song(), "AR-Amber Mile.mp3");
    wait(0.3);
    EXPECT_TRUE(shows("AMBER MILE"));
}

TEST_F(DesktopStart, LateSettingsEndTheIntroAFadeAfterTheyArrive)
{
    // While the quote holds, and when the intro has ended by itself.
    for (const double arrival : {4.0, 8.0}) {
        // Each pass needs a new start, with the settings held back before the launch asks for
        // them.
        restart();
        machine.network().hold("settings.xml");
        launch();
        EventLog log(gui(), NavigationEvent::BRING_IN_HEADPHONES);
        wait(arrival);
        machine.network().release("settings.xml");
        const double released = frameClock().seconds();
        wait(3);
        // Exactly one: in the pass of 8 s an intro that ended by itself must not have brought the
        // headphones in already.
        EXPECT_EQ(log.count(NavigationEvent::BRING_IN_HEADPHONES), 1);
        EXPECT_NEAR(log.timeOf(NavigationEvent::BRING_IN_HEADPHONES) - released, 0.3, FRAMES);
    }
}

TEST_F(DesktopStart, AnotherStartLifestyleIsTheActiveOneEverywhere)
{
    reachMainScreen([](GlobalSettings& settings) {
        settings.initSection = 1;
        settings.idleDuration = 20;
    });
    EXPECT_EQ(preset(), "TESSMAR");
    EXPECT_EQ(song(), "TS-Night Ferry.mp3");
    EXPECT_EQ(LifeStyleState::activeIndex, 1);
    EXPECT_EQ(TarvexColour::COLOUR_PIXEL_ICON_OVER, TarvexColour::COLOUR_TESSMAR);
    EXPECT_TRUE(button(1).selected());
    EXPECT_TRUE(waitUntil([] { return preset() == "KINDRO"; }, 20));
}

TEST_F(DesktopStart, AWindowHasNoMoreModelsToSeeAndAPageCanLeaveOutBothButtons)
{
    reachMainScreen();
    // No page was set up here, unlike in the first test, where both buttons show.
    EXPECT_TRUE(shows("GO FULL SCREEN") && !shows("SEE MORE MODELS"));

    restart();
    machine.page.emplace();
    reachMainScreen(
        [](GlobalSettings& settings) { settings.removeSeeMoreModelsButton = settings.removeFullScreenButton = true; });
    EXPECT_FALSE(shows("GO FULL SCREEN") || shows("SEE MORE MODELS"));
}

} // namespace
} // namespace glimmora
