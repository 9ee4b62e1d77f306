/*
 * Plays streams and interface sounds on a scripted mixer and checks what is heard, logged and left
 * behind as time passes. A script says when a stream has buffered, stalls or fails; the test then
 * moves time on and reads the control, the event log and the mixer's record of what it played.
 * Streams made through the fixture share one log.
 */
#include "audio/sound/SoundManager.h"
#include "audio/sound/SoundStreamControl.h"
#include "support/AppTest.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SoundControlTest : public AppTest {
protected:
    std::shared_ptr<SoundControl> stream(SoundScript script, const SoundOptions& options = {})
    {
        mixer.anyStream = std::move(script);
        // The query is there so that an error text quoting the whole address would show it; the
        // tests on errors expect the bare song.mp3.
        auto control = make<SoundStreamControl>("song.mp3?client_id=secret", options);
        // Neither PROGRESS nor FAILED is watched, so an empty log says nothing about them. Tests
        // that need them make a log of their own.
        log.watch(*control, SoundEvent::START, SoundEvent::END, SoundEvent::FADE_COMPLETE, SoundEvent::ID3,
                  Event::COMPLETE);
        return control;
    }

    // Reads the volume set on the channel, with any fade worked in. The control must have a
    // channel, so ask once the sound has started.
    static double heard(const std::shared_ptr<SoundControl>& control) { return control->channel()->transform().volume; }

    ScriptedMixer& mixer = machine.mixer();
    EventLog log;
    const SoundAsset click{std::make_shared<Bytes>()}, beep{std::make_shared<Bytes>()};
};

TEST_F(SoundControlTest, AStreamBuffersFadesInReportsProgressAndEnds)
{
    const auto song = stream({.length = 4000, .bufferedAfter = 500, .tags = SoundTags{"Amber Mile"}},
                             {.volume = 0.4, .pan = -0.5, .fadeDuration = 2});
    EventLog progress(*song, SoundEvent::PROGRESS);
    // Neither call may start the stream early: 0.4 s in, with 500 ms of buffering to do, nothing
    // has been logged.
    song->resume();
    song->seek(100);
    wait(0.4);
    EXPECT_TRUE(log.empty());

    ASSERT_TRUE(waitUntil([&] { return song->playing(); }));
    EXPECT_EQ(heard(song), 0);
    wait(1);
    // Halfway through the 2 s fade to 0.4, so 0.4 × 1/2.
    EXPECT_NEAR(heard(song), 0.2, 0.001);
    EXPECT_EQ(song->channel()->transform().pan, -0.5);
    EXPECT_EQ(progress.count(SoundEvent::PROGRESS), 20);
    EXPECT_EQ(song->id3().title, "Amber Mile");

    wait(4);
    EXPECT_THAT(log.types(), ElementsAre("SoundEvent.ID3", "SoundEvent.START", "SoundEvent.FADE_COMPLETE",
                                         "SoundEvent.END", "complete"));
    EXPECT_FALSE(song->playing());
    EXPECT_EQ(song->position(), 4000);
}

TEST_F(SoundControlTest, APauseInTheFadeInKeepsThePlaceAndTheFadeGoesOn)
{
    const auto song = stream({}, {.volume = 0.3, .fadeDuration = 3});
    step();
    wait(1);
    song->pause();
    // A paused sound reports 0; the place where it was paused comes back with the resume.
    EXPECT_EQ(song->position(), 0);
    wait(5);

    song->resume();
    EXPECT_EQ(song->position(), 1000);
    // The five seconds of pause do not count for the fade: one of its three seconds is done, so
    // 0.3 × 1/3.
    EXPECT_NEAR(heard(song), 0.1, 0.001);
    wait(1);
    EXPECT_NEAR(heard(song), 0.2, 0.001);
    // A seek moves the playhead but not the fade. After 1.1 s more the fade has had 3.1 s, more
    // than its 3, and the position is 50,000 + 1100.
    song->seek(50'000);
    wait(1.1);
    EXPECT_EQ(heard(song), 0.3);
    EXPECT_EQ(song->position(), 51'100);
    EXPECT_THAT(log.types(), ElementsAre("SoundEvent.START", "SoundEvent.FADE_COMPLETE"));
}

TEST_F(SoundControlTest, APauseBeforeTheStartHoldsTheSoundAndAResumeStartsItFromTheBeginning)
{
    const auto song = stream({.bufferedAfter = 500}, {.volume = 0.3, .fadeDuration = 3});
    song->pause();
    wait(2);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(mixer.played.empty());
    song->resume();
    // No step in between: a stream that has buffered starts within the resume itself.
    ASSERT_TRUE(song->playing());
    EXPECT_EQ(song->position(), 0);
    EXPECT_EQ(heard(song), 0);
    wait(3.1);
    EXPECT_EQ(heard(song), 0.3);
    EXPECT_THAT(log.types(), ElementsAre("SoundEvent.START", "SoundEvent.FADE_COMPLETE"));

    // Let go before it has buffered, it starts once it has.
    const auto late = stream({.bufferedAfter = 1000});
    late->pause();
    wait(0.5);
    late->resume();
    EXPECT_FALSE(late->playing());
    wait(0.6);
    EXPECT_TRUE(late->playing());

    // An interface sound is held past its delay; one stopped while held stays silent.
    const auto held = SoundManager::play(click, {.delay = 0.25});
    const auto stopped = SoundManager::play(beep);
    held->pause();
    stopped->pause();
    wait(0.5);
    stopped->stop();
    EXPECT_EQ(mixer.timesPlayed(click.file), 0);
    held->resume();
    stopped->resume();
    EXPECT_TRUE(held->playing());
    EXPECT_EQ(mixer.timesPlayed(beep.file), 0);
}

TEST_F(SoundControlTest, AStuckPlayheadEndsTheSongButWaitingForTheBrowserDoesNot)
{
    mixer.blocked = true;
    const auto song = stream({.stallsAt = 1000});
    wait(5);
    EXPECT_TRUE(log.empty());

    mixer.blocked = false;
    // The playhead reaches 1000 ms after a second and sticks there, so it has been stuck for about
    // 0.1 s when the mixer blocks again.
    wait(1.1);
    mixer.blocked = true;
    wait(5);
    EXPECT_TRUE(song->playing());

    mixer.blocked = false;
    // The five blocked seconds are not held against the stream. These two waits bracket the moment
    // it is given up: not yet after 0.2 s unblocked, but within 0.05 s more.
    wait(0.2);
    EXPECT_EQ(log.count(SoundEvent::END), 0);
    wait(0.05);
    EXPECT_THAT(log.types(), ElementsAre("SoundEvent.START", "SoundEvent.END", "complete"));
}

TEST_F(SoundControlTest, AStreamThatFailsOrIsStoppedEarlyNeverPlaysAndNeverEnds)
{
    const auto failed = stream({.error = "status 404"});
    const auto stopped = stream({.bufferedAfter = 100});
    stopped->stop(2);
    wait(5);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(mixer.played.empty());
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("song.mp3: status 404")));
}

TEST_F(SoundControlTest, AStreamThatBreaksOffBeforeItHasBeenHeardFailsAndOneThatBreaksOffLaterEnds)
{
    for (const double failsAfter : {0.0, 2000.0}) {
        const auto song = stream({.error = "no output", .failsAfter = failsAfter});
        EventLog ends(*song, SoundEvent::END, SoundEvent::FAILED);
        wait(3);
        EXPECT_FALSE(song->playing());
        ASSERT_FALSE(ends.types().empty());
        EXPECT_EQ(ends.types().front(), failsAfter > 0 ? "SoundEvent.END" : "SoundEvent.FAILED");
        EXPECT_EQ(ends.count(SoundEvent::END), failsAfter > 0 ? 1 : 0);
    }
    // Two rounds but one error: the stream that broke off after 2000 ms ended without reporting
    // any.
    EXPECT_THAT(takeErrors(), ElementsAre("Could not load the sound song.mp3: no output"));
}

TEST_F(SoundControlTest, ADamagedTagIsReadAsFarAsItGoesAndSaysWhere)
{
    const auto song = stream({.tags = SoundTags{.title = "Amber", .damage = "the frame at byte 25 is bad"}});
    step(2);
    EXPECT_EQ(song->id3().title, "Amber");
    EXPECT_THAT(takeErrors(), ElementsAre("The tags of the sound song.mp3 are damaged: the frame at byte 25 is bad"));
}

TEST_F(SoundControlTest, AStopWithAFadeTearsDownAtItsEnd)
{
    const auto song = stream({});
    step();
    song->stop(2);
    wait(1);
    EXPECT_NEAR(heard(song), 0.5, 0.001);
    wait(1.1);
    song->resume();
    EXPECT_FALSE(song->playing());
    EXPECT_EQ(log.count(SoundEvent::FADE_COMPLETE), 1);
    EXPECT_EQ(log.count(Event::COMPLETE), 1);
}

TEST_F(SoundControlTest, InterfaceSoundsStartLaterAndPlayOutWithoutBeingKept)
{
    const std::weak_ptr first = SoundManager::play(click, {.volume = 0.25});
    SoundManager::play(click, {.delay = 0.25});
    EXPECT_TRUE(mixer.played.empty());
    wait(0.4);
    ASSERT_EQ(mixer.timesPlayed(click.file), 2);
    EXPECT_EQ(mixer.played[0].transform.volume, 0.25);
    EXPECT_TRUE(first.lock()->playing());

    wait(0.2);
    EXPECT_EQ(SoundManager::getControl(click), nullptr);
    EXPECT_EQ(mixer.played[1].channel->state(), SoundChannel::State::Playing);

    mixer.stopAll();
    step();
    SoundManager::play(beep);
    EXPECT_TRUE(first.expired());
    // The one reference left is the mixer's own record of what it played.
    EXPECT_EQ(mixer.played[1].channel.use_count(), 1);
}

TEST_F(SoundControlTest, TheRegistryIgnoresOverwritesAndStops)
{
    const auto first = SoundManager::play(click);
    const auto song = SoundManager::stream("song.mp3");
    step(2);
    EXPECT_EQ(SoundManager::play(click, SoundVars().ignore(true)), first);
    const auto second = SoundManager::play(click, SoundVars().overwrite(true));
    EXPECT_FALSE(first->playing());
    EXPECT_EQ(SoundManager::getControl(click), second);

    step();
    // Nothing plays under this key, so nothing stops. Without a key, as below, both sounds do.
    SoundManager::stop(beep);
    EXPECT_TRUE(second->playing() && song->playing());
    SoundManager::stop();
    EXPECT_FALSE(second->playing() || song->playing());
    EXPECT_EQ(SoundManager::getControl("song.mp3"), nullptr);
}

TEST_F(SoundControlTest, VolumeTargetsAreKeysOrElseTheMixer)
{
    // Long enough to outlast the checks, which take a little over a second.
    mixer.anyFile.length = 10'000;
    const auto sound = SoundManager::play(click, {.volume = 0.8});
    step(2);
    SoundManager::mute(click);
    wait(0.5);
    EXPECT_TRUE(SoundManager::isMuted(sound));
    EXPECT_FALSE(SoundManager::isMuted());

    SoundManager::unMute(click);
    // Neither of these calls names the playing sound, so it goes back to its own 0.8, while the
    // mixer ends at the 0.5 asked for last.
    SoundManager::setVolume("unknown", 0.9, 0);
    SoundManager::setVolume({}, 0.5);
    wait(0.5);
    EXPECT_EQ(heard(sound), 0.8);
    EXPECT_EQ(mixer.transform().volume, 0.5);
}

} // namespace
} // namespace glimmora
