/*
 * Plays through the song list with scripted streams that can be short, slow to buffer or broken.
 * Clicks on the entries, the end of a song and its failure all decide what is streamed next; the
 * tests compare the mixer's record of streamed files with what the entries and the music report.
 * The later tests change or hide the list while an earlier change is still being animated, and
 * expect the last request to win.
 */
#include "desktop/DesktopTest.h"
#include "desktop/songs/TrackButton.h"
#include "desktop/songs/TrackListing.h"
#include "support/EventLog.h"

namespace glimmora {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class SongListTest : public DesktopTest {
protected:
    static TrackListing& list() { return *find<TrackListing>(); }
    // Counts the buttons in the order of the list, from 0. at() throws if there is no such entry,
    // for instance while the list is empty.
    static TrackButton& entry(std::size_t place) { return *findAll<TrackButton>().at(place); }
    static std::vector<std::string> titles() { return shownTexts(list()); }
};

TEST_F(SongListTest, AClickPausesResumesOrChangesTheSongAndTheEntriesFollow)
{
    useAnalytics();
    machine.mixer().anyStream.length = 20'000;
    reachMainScreen();
    EXPECT_TRUE(entry(0).isPlaying());
    // The song has been playing for about 5.5 s of its 20 once the main screen is reached, a share
    // of 0.275.
    EXPECT_NEAR(entry(0).percentage(), 5.5 / 20, 0.02);
    EXPECT_EQ(list().height(), 23);

    clickText("AMBER MILE");
    wait(0.5);
    EXPECT_FALSE(music().playing() || entry(0).isPlaying());
    clickText("AMBER MILE");
    wait(0.5);
    EXPECT_TRUE(music().playing() && entry(0).isPlaying());

    clickText("OPEN WINDOWS");
    wait(1.5);
    EXPECT_EQ(song(), "AR-Open Windows.mp3");
    EXPECT_TRUE(entry(2).isPlaying());
    EXPECT_FALSE(entry(0).isPlaying());
    EXPECT_EQ(entry(0).percentage(), 0);
    // titles() returns the texts shown in the list, not just song names. This lifestyle has three
    // songs, and THE SOLVANE CLUB is a fourth text.
    EXPECT_THAT(titles(), ElementsAre("AMBER MILE", "ROOFTOP WEATHER", "OPEN WINDOWS", "THE SOLVANE CLUB"));
    // Pausing and resuming are reported like a change of song: two clicks on AMBER MILE and one on
    // OPEN WINDOWS.
    EXPECT_EQ(pageViews("SONG_SELECTED:"), 3);
}

TEST_F(SongListTest, ASongClickedAgainWhileItBuffersIsPausedUntilTheNextClick)
{
    reachMainScreen();
    // Set once the first song plays, so that only the next stream takes a second to buffer. The
    // second click, after 0.2 s, falls into that time and must keep the song from starting when
    // the buffer is full.
    machine.mixer().anyStream.bufferedAfter = 1000;
    clickText("OPEN WINDOWS");
    wait(0.2);
    clickText("OPEN WINDOWS");
    wait(2);
    EXPECT_FALSE(music().playing() || entry(2).isPlaying());
    clickText("OPEN WINDOWS");
    step();
    EXPECT_TRUE(music().playing() && entry(2).isPlaying());
}

TEST_F(SongListTest, EachSongIsFollowedByTheNextAndTheLastByTheFirst)
{
    // With some 5.5 s played on arrival and 20 more to come, songs of 8 s change at 8, 16 and 24
    // s, which makes four streams.
    machine.mixer().anyStream.length = 8'000;
    reachMainScreen();
    wait(20);
    EXPECT_THAT(machine.mixer().streamed,
                ElementsAre("assets/music/AR-Amber Mile.mp3", "assets/music/AR-Rooftop Weather.mp3",
                            "assets/music/AR-Open Windows.mp3", "assets/music/AR-Amber Mile.mp3"));
}

TEST_F(SongListTest, ASongThatFailsAsItStartsIsPassedOverAndOnceAllHaveFailedTheMusicStops)
{
    // As in a browser that decodes the songs and cannot put them out.
    const SoundScript failing{.bufferedAfter = 1000, .error = "no output", .failsAfter = 0};
    ScriptedMixer& mixer = machine.mixer();
    mixer.anyStream.length = 8'000;
    mixer.scripts["assets/music/AR-Rooftop Weather.mp3"] = failing;
    reachMainScreen();
    EventLog log(music(), SoundEvent::FAILED);
    wait(20);
    // Rooftop Weather is tried once. In the second round Amber Mile is followed directly by Open
    // Windows, so a failed song is remembered and skipped, and FAILED is reported only once.
    EXPECT_THAT(mixer.streamed, ElementsAre("assets/music/AR-Amber Mile.mp3", "assets/music/AR-Rooftop Weather.mp3",
                                            "assets/music/AR-Open Windows.mp3", "assets/music/AR-Amber Mile.mp3",
                                            "assets/music/AR-Open Windows.mp3"));
    EXPECT_EQ(log.count(SoundEvent::FAILED), 1);

    // From now on no song can be put out. The new list is tried once from top to bottom and then
    // stops, rather than going round for ever.
    mixer.anyStream = failing;
    mixer.streamed.clear();
    gui().loadSongDatasByLifestyleName("TESSMAR");
    wait(10);
    EXPECT_THAT(mixer.streamed, ElementsAre("assets/music/TS-Night Ferry.mp3", "assets/music/TS-Glass Motorway.mp3",
                                            "assets/music/TS-Afterimage.mp3"));
    EXPECT_FALSE(music().playing() || entry(0).isPlaying());
    // The log still holds the failure from the first list, to which the three of this one are
    // added.
    EXPECT_EQ(log.count(SoundEvent::FAILED), 4);

    // A click is worth another try.
    clickText("GLASS MOTORWAY");
    wait(5);
    EXPECT_EQ(mixer.streamed.size(), 4u);
    EXPECT_EQ(mixer.streamed.back(), "assets/music/TS-Glass Motorway.mp3");
    EXPECT_THAT(takeErrors(), AllOf(SizeIs(4), Each(HasSubstr(": no output"))));
}

TEST_F(SongListTest, ASongThatFailsWhilePausedKeepsTheMusicStoppedUntilItIsResumed)
{
    // A pair of actions that stop the music and let it go on, so that the same failure can be
    // tried under each kind of pause.
    struct Way {
        const char* name;
        std::function<void()> pause, resume;
    };
    const Way ways[] = {
        {"a second click", [this] { clickText("ROOFTOP WEATHER"); }, [this] { clickText("ROOFTOP WEATHER"); }},
        {"the face tool", [this] { choose("UPLOAD A PICTURE"); }, [this] { machine.dialogs().pick({}); }},
        {"the page", [this] { machine.page->invoke("disableVisualizer"); },
         [this] { machine.page->invoke("enableVisualizer"); }},
    };
    ScriptedMixer& mixer = machine.mixer();
    // The error comes only after 3 s of buffering, well after the pause at 0.2 s and within the 6
    // s that follow. The next song may be streamed only after the resume.
    mixer.scripts["assets/music/AR-Rooftop Weather.mp3"] = {.bufferedAfter = 3000, .error = "status 503"};
    // The lambdas above reach for the page only when they are called, so it is early enough to
    // create it here.
    machine.page.emplace();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        restart();
        reachMainScreen();
        clickText("ROOFTOP WEATHER");
        wait(0.2);
        way.pause();
        wait(6);
        EXPECT_EQ(mixer.streamed.back(), "assets/music/AR-Rooftop Weather.mp3");
        EXPECT_FALSE(music().playing());

        way.resume();
        wait(1);
        EXPECT_EQ(mixer.streamed.back(), "assets/music/AR-Open Windows.mp3");
        EXPECT_TRUE(music().playing());
    }
    EXPECT_THAT(takeErrors(), AllOf(SizeIs(3), Each(HasSubstr(": status 503"))));
}

TEST_F(SongListTest, TheSameListChangesNothingAndAnUnknownKeyOnlyEmptiesIt)
{
    reachMainScreen();
    gui().loadSongDatasByLifestyleName("ARVELLO");
    wait(1);
    EXPECT_EQ(titles().size(), 3u);
    gui().loadSongDatasByLifestyleName("custom");
    wait(5);
    EXPECT_THAT(findAll<TrackButton>(), IsEmpty());
    EXPECT_TRUE(music().playing());
    // Still the one stream from the start: neither the list that was already loaded nor the
    // unknown key has begun another song.
    EXPECT_EQ(machine.mixer().streamed.size(), 1u);
}

TEST_F(SongListTest, HoweverFastTheListsChangeItEndsWithTheLastOne)
{
    reachMainScreen();
    // The longest pause lets an earlier change's show fall into a later one's clear.
    for (const double pause : {0.0, 0.1, 0.35, 0.69, 0.71, 2.8}) {
        // KINDRO is last, so its three songs must remain whatever the pause between the changes.
        for (const char* key : {"TESSMAR", "ARVELLO", "VOSKEL", "KINDRO"}) {
            gui().loadSongDatasByLifestyleName(key);
            wait(pause);
        }
        wait(4);
        EXPECT_THAT(titles(), ElementsAre("PAPER CROWN", "LOW ORBIT", "CORNER SHOP GOLD")) << pause;
        // Counts the buttons as well as the texts, since entries left over from an earlier list
        // could be present without being shown.
        EXPECT_EQ(findAll<TrackButton>().size(), 3u) << pause;
        EXPECT_TRUE(entry(0).isPlaying()) << pause;
    }
}

TEST_F(SongListTest, AShowWaitsForAHideAndAHideCallsOffAShow)
{
    reachMainScreen();
    EventLog log(list(), ContentEvent::ANIMATED_IN, ContentEvent::ANIMATED_OUT);
    // Both calls come without a wait between them. The show may not cut the hide short, so the
    // list reports that it is out before it reports that it is in.
    list().animateOut();
    list().animateIn();
    wait(2);
    EXPECT_THAT(log.types(), ElementsAre("ANIMATED_OUT", "ANIMATED_IN"));
    EXPECT_EQ(titles().size(), 3u);

    // The show is put off by 3 s and the hide comes first. After 5 s the list must still be empty,
    // so the delayed show has been dropped.
    list().animateIn(3);
    list().animateOut();
    wait(5);
    EXPECT_THAT(titles(), IsEmpty());
    // The entries still exist while hidden, but a click where one of them was must not change the
    // song.
    click(entry(1));
    EXPECT_EQ(song(), "AR-Amber Mile.mp3");
}

} // namespace
} // namespace glimmora
