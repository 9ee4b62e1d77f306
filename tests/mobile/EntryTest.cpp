/*
 * Runs the mobile build from its launch through the splash and intro to the visualiser, and in and
 * out of the foreground. Settings of the scripted machine that bear on the start are made before
 * the launch. Held network replies freeze a stage of loading while a test looks at it, and waits
 * let timed transitions finish.
 */
#include "engine/assets/GenericPreloader.h"
#include "engine/scene/TileLens.h"
#include "mobile/MobileTest.h"
#include "mobile/intro/IntroMobile.h"
#include "mobile/menu/MenuMobile.h"
#include "support/EventLog.h"

namespace glimmora {
namespace {

using MobileEntryTest = MobileTest;

TEST_F(MobileEntryTest, StartsAsAnAndroidPhoneInEnglishWhateverTheSystemPrefers)
{
    machine.system().preferredLanguages = {"fr-FR"};
    // This and the languages come before reachVisualiser, which launches the program.
    useAnalytics();
    reachVisualiser();

    EXPECT_EQ(machine.network().requestsTo("assets/xml/en/content.xml").size(), 1U);
    EXPECT_FALSE(machine.network().requestsTo("headphones/500/").empty());
    EXPECT_TRUE(machine.network().requestsTo("headphones/1000/").empty());
    EXPECT_THAT(machine.network().requestsTo("analytics.test").at(0).url,
                testing::HasSubstr("TARVEX_GLIMMORA_ANDROID%2FAPP_INIT"));
    EXPECT_EQ(pageViews("APP_INIT:"), 1);
    EXPECT_THAT(machine.mixer().streamed, testing::Each("picked:song.mp3"))
        << "the lifestyles bring no songs of their own";
    EXPECT_TRUE(machine.system().awake);
}

TEST_F(MobileEntryTest, TheIntroTakesOverFromTheSplashAndUncoversTheChooser)
{
    // Holding the content back keeps the splash up while the screen is turned. It must then fill
    // the new height of 640 and be centred at 960 / 2 = 480.
    machine.network().hold("content.xml");
    launch();
    const auto splash = shell().children().front();
    wait(1);
    resize(960, 640);
    machine.network().release("content.xml");
    EXPECT_NEAR(splash->height(), 640, 0.01);
    EXPECT_NEAR(splash->x() + splash->width() / 2, 480, 0.01);

    ASSERT_TRUE(waitUntil([] { return shows("v 1.0"); }));
    // The pointer keeps the splash alive after its removal, so its missing stage can be asked for.
    EXPECT_FALSE(splash->stage());
    // The spinner sits lower during the intro, at 0.6 × 640 = 384, and at the middle, 320, once
    // the chooser is there.
    EXPECT_EQ(layer().preloaderAnim->y(), 0.6 * 640);

    EventLog log(*find<IntroMobile>(), Event::COMPLETE, ContentEvent::ANIMATED_OUT);
    wait(4);
    // The four seconds have to cover both events, or there would be no second time to compare.
    EXPECT_NEAR(log.timeOf(ContentEvent::ANIMATED_OUT) - log.timeOf(Event::COMPLETE), 1.6, 0.04);
    EXPECT_TRUE(shows("MY MUSIC"));
    EXPECT_TRUE(isShown(*find<MenuMobile>()));
    EXPECT_EQ(layer().preloaderAnim->y(), 0.5 * 640);
    EXPECT_FALSE(isShown(*layer().preloaderAnim->container));
}

TEST_F(MobileEntryTest, APinchZoomsWithinBounds)
{
    launch();
    // A pinch before the lens exists has no effect: the first result below still starts from 42.
    pinch(2);
    ASSERT_TRUE(waitUntil([] { return shell().tileLens != nullptr; }));
    // Each pinch divides the angle left by the one before: 42 / 1.1 = 38.2, then 34.7. Dividing by
    // 3 would give 11.6, which is held at 30, and 30 / 0.1 = 300 is held at 50. A scale that is
    // not a number changes nothing.
    for (const auto& [scale, fieldOfView] :
         {std::pair{1.1, 42 / 1.1}, {1.1, 42 / 1.21}, {3.0, 30}, {0.1, 50}, {std::nan(""), 50}}) {
        pinch(scale);
        EXPECT_NEAR(shell().tileLens->fieldOfView, fieldOfView, 1e-9) << scale;
    }
}

TEST_F(MobileEntryTest, LeavingTheForegroundEndsItEvenDuringTheSplash)
{
    launch();
    setForeground(false);
    EXPECT_TRUE(machine.system().exited);
}

TEST_F(MobileEntryTest, ItSurvivesThePhotoPicker)
{
    reachMenu();
    choose("UPLOAD A PHOTO");
    setForeground(false);
    setForeground(true);
    EXPECT_FALSE(machine.system().exited);

    // Picking nothing closes the picker, and from then on leaving ends the program again.
    machine.dialogs().pick({});
    wait(1);
    setForeground(false);
    EXPECT_TRUE(machine.system().exited);
}

TEST_F(MobileEntryTest, OnlyMusicThatTheBackgroundPausedResumes)
{
    reachMenu();
    // Otherwise the first move to the background would end the program.
    globalSettings().exitable = false;
    // The playing case comes first because reachMenu leaves a song playing. The second pass pauses
    // it by hand, and the foreground must not start it again.
    for (const bool playing : {true, false}) {
        if (!playing)
            music().pause();
        setForeground(false);
        EXPECT_FALSE(music().playing() || shell().active);
        setForeground(true);
        EXPECT_TRUE(shell().active);
        EXPECT_EQ(music().playing(), playing);
    }

    // A song that is still buffering waits for the foreground too.
    machine.mixer().anyStream.bufferedAfter = 1000;
    music().play("buffering.mp3");
    setForeground(false);
    wait(2);
    EXPECT_FALSE(music().playing());
    setForeground(true);
    EXPECT_TRUE(music().playing());

    // One that fails meanwhile is told of on the way back, and not before.
    machine.mixer().anyStream.error = "status 503";
    // The log starts before the song is played, so a failure told too early would be counted as
    // well.
    EventLog failures(music(), SoundEvent::FAILED);
    music().play("failing.mp3");
    setForeground(false);
    wait(2);
    EXPECT_EQ(failures.count(SoundEvent::FAILED), 0);
    setForeground(true);
    EXPECT_EQ(failures.count(SoundEvent::FAILED), 1);
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("failing.mp3: status 503")));
}

} // namespace
} // namespace glimmora
