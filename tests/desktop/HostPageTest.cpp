/*
 * Checks how the desktop build obeys the web page around it, which can disable, enable and switch
 * the visualizer. The fixture puts a scripted page in place, and tests call its functions with
 * invoke and then look at the shell, the music, the draw count and the selected lifestyle. The
 * page counts lifestyles from 1, while button and activeIndex count from 0.
 */
#include "desktop/DesktopTest.h"
#include "desktop/navigation/NavigationButton.h"
#include "foundation/content/LifeStyleState.h"
#include "support/EventLog.h"

namespace glimmora {
namespace {

class HostPageTest : public DesktopTest {
protected:
    // Made with the fixture, so the page is there before a test launches the program.
    ScriptedHostPage& page = machine.page.emplace();
};

TEST_F(HostPageTest, DisablingStopsPictureAndMusicAndEnablingRestoresWhatWas)
{
    reachMainScreen();
    page.invoke("disableVisualizer");
    // The second call must not overwrite the remembered state with "stopped", or enabling would
    // not bring the music back.
    page.invoke("disableVisualizer");
    EXPECT_FALSE(shell().active || music().playing());
    page.invoke("enableVisualizer");
    EXPECT_TRUE(shell().active && music().playing());

    // Music that was paused before the page disabled the program must stay paused afterwards.
    music().pause();
    page.invoke("disableVisualizer");
    page.invoke("enableVisualizer");
    EXPECT_FALSE(music().playing());
}

TEST_F(HostPageTest, WhatWouldStartWhileDisabledWaitsUntilThePageEnablesIt)
{
    const auto disable = [this] { page.invoke("disableVisualizer"); };
    // Each case begins with restart, so the map's sorting by name does no harm. In the last one
    // the switch picks a new song, which plays on enabling although the one before it was paused.
    const std::map<std::string, std::function<void()>> cases{
        {"the intro",
         [&] {
             launch();
             disable();
         }},
        {"a song that is buffering",
         [&] {
             launch();
             finishIntro();
             disable();
         }},
        {"a switch",
         [&] {
             reachMainScreen();
             disable();
             page.invoke("switchVisualizer", {3.0});
         }},
        {"a switch from a paused song",
         [&] {
             reachMainScreen();
             music().pause();
             disable();
             page.invoke("switchVisualizer", {3.0});
         }},
    };
    machine.mixer().anyStream.bufferedAfter = 1000;
    for (const auto& [name, begin] : cases) {
        SCOPED_TRACE(name);
        restart();
        begin();
        const auto isAudible = [&] { return machine.mixer().transform().volume > 0; };
        // Expected to run out: for ten seconds nothing may become active or audible.
        EXPECT_FALSE(waitUntil([&] { return shell().active || isAudible(); }, 10));
        EXPECT_FALSE(music().playing());

        page.invoke("enableVisualizer");
        EXPECT_TRUE(shell().active && isAudible() && music().playing());
        EXPECT_LT(music().getProgress(), 0.001) << "the song has not run on unheard";
    }
}

TEST_F(HostPageTest, DrawsNothingWhileDisabledEvenFromTheIntroOn)
{
    resize(1280, 720, 0.25);
    launch();
    useGl();
    // Counts the draw calls made during that time.
    const auto drawsIn = [&](double seconds) {
        const int before = gpu().counters.draws;
        wait(seconds);
        return gpu().counters.draws - before;
    };
    step();
    page.invoke("disableVisualizer");
    // The intro still runs to its end unseen, as the songs being enabled afterwards shows.
    EXPECT_EQ(drawsIn(15), 0);
    EXPECT_TRUE(globalSettings().songsEnabled);

    // A new size wipes the surface.
    resize(1200, 720, 0.25);
    EXPECT_GT(drawsIn(0.1), 0);
    // The new size is drawn once more, and then drawing stops again.
    EXPECT_EQ(drawsIn(1), 0);
    page.invoke("enableVisualizer");
    EXPECT_GT(drawsIn(0.1), 0);
}

TEST_F(HostPageTest, SwitchesByNumberAndScrollsToTheActiveLifestyle)
{
    reachMainScreen();
    EventLog log(gui(), NavigationEvent::SECTION_CHANGE);
    // Just below and above the range, a fraction, no number at all, and values of other types,
    // among them the text "2". The call after the loop has no argument.
    for (const ScriptValue& nonsense : std::vector<ScriptValue>{0.0, 5.0, 1.5, std::nan(""), true, "2", {}})
        page.invoke("switchVisualizer", {nonsense});
    page.invoke("switchVisualizer");
    EXPECT_TRUE(log.empty());

    page.invoke("switchVisualizer", {2.0});
    EXPECT_EQ(preset(), "TESSMAR");
    EXPECT_TRUE(button(1).selected());
    // Drops what the page was called with so far, leaving just the scroll to compare.
    page.calls.clear();
    clickText("SEE MORE MODELS");
    // The number sent back counts from 1 like the one received: lifestyle 2 is button 1.
    EXPECT_THAT(page.calls, testing::ElementsAre(ScriptedHostPage::Call{"doScroll", {2.0, true}}));
}

TEST_F(HostPageTest, ASwitchDuringTheIntroTakesEffectWhenTheScreenComesIn)
{
    // Before the settings have loaded, and after.
    for (const double when : {0.0, 3.0}) {
        restart();
        launch();
        wait(when);
        page.invoke("switchVisualizer", {4.0});
        wait(1.5);
        EXPECT_THAT(shownTexts(), testing::Each("FEEL THE MUSIC LIKE NEVER BEFORE"));
        // The switch is remembered, but no song is chosen until the intro has ended.
        EXPECT_EQ(song(), "");

        finishIntro();
        EXPECT_EQ(preset(), "VOSKEL");
        EXPECT_EQ(song(), "VK-Fault Line.mp3");
        EXPECT_EQ(LifeStyleState::activeIndex, 3);
        EXPECT_TRUE(button(3).selected());
    }
}

} // namespace
} // namespace glimmora
