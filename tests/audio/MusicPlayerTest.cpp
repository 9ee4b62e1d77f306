/*
 * Drives the music player with a scripted mixer and a simulated clock, and checks its playback,
 * its events and its sound analysis. The songs are never real: a test sets the length, buffering
 * time, level or frequency of whatever stream is opened next. Time moves only through step, wait
 * or a direct tick, so the expected values can be exact. The fixture's log collects the start,
 * pause and end events in order.
 */
#include "audio/MusicPlayer.h"

#include "audio/sound/SoundManager.h"
#include "foundation/config/GlobalSettings.h"
#include "foundation/input/StageKeyBoard.h"
#include "support/AppTest.h"

#include <complex>

namespace glimmora {
namespace {

using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;

class MusicPlayerTest : public AppTest {
protected:
    /// A song whose every sample has that value.
    void playLevel()
    {
        // The stream reads the member each time it is sampled, so a test can change the level of a
        // song that is already playing.
        mixer.anyStream = {.level = [this](double) { return level; }, .frequency = 0};
        player->play("level.mp3");
        step();
    }

    GlobalSettings settings;
    ScriptedMixer& mixer = machine.mixer();
    std::shared_ptr<MusicPlayer> player = make<MusicPlayer>();
    // A reference, not a copy: it shows the player's current bands after each step.
    const MusicPlayer::Bands& bands = player->sampleVector();
    EventLog log{*player, SoundEvent::START, SoundEvent::PAUSE, SoundEvent::END};
    double level = 0;
};

TEST_F(MusicPlayerTest, TheSameSongTogglesAndAnotherSilencesEverything)
{
    // Without a song, both calls do nothing.
    player->pause();
    player->resume();
    EXPECT_EQ(player->getProgress(), 0);
    mixer.anyStream.length = 10'000;
    player->play("one.mp3");
    EXPECT_FALSE(player->playing());
    int updates = 0;
    player->onUpdate({&log, [&] { ++updates; }});
    step();
    wait(5);
    // 100 updates in 5 seconds make one every 50 ms.
    EXPECT_EQ(updates, 100);
    EXPECT_DOUBLE_EQ(player->getProgress(), 0.5);
    EXPECT_EQ(mixer.played[0].channel->transform().volume, 0.35);

    player->play("one.mp3");
    EXPECT_FALSE(player->playing());
    player->play("one.mp3");
    EXPECT_TRUE(player->playing());
    EXPECT_THAT(log.types(), ElementsAre("SoundEvent.START", "SoundEvent.PAUSE", "SoundEvent.START"));

    const auto click = SoundManager::play(SoundAsset(std::make_shared<Bytes>()));
    step();
    settings.musicPath = "";
    player->play("two.mp3");
    wait(0.2);
    EXPECT_FALSE(click->playing());
    // The listener has heard nothing since the first pause, neither from the resumed song nor from
    // the new one.
    EXPECT_EQ(updates, 100);
    // The first song was asked for three times but streamed once, since the repeats only toggled
    // it.
    EXPECT_THAT(mixer.streamed, ElementsAre("assets/music/one.mp3", "two.mp3"));
}

TEST_F(MusicPlayerTest, APauseWhileTheSongBuffersHoldsItAndPickingItAgainPausesIt)
{
    // The song needs a second to buffer, so the pause comes before any sound. The end of the
    // buffering must not start it; resume does, from 0.
    mixer.anyStream.bufferedAfter = 1000;
    player->play("one.mp3");
    player->pause();
    wait(2);
    EXPECT_FALSE(player->playing());
    EXPECT_TRUE(mixer.played.empty());
    player->resume();
    EXPECT_TRUE(player->playing());
    EXPECT_EQ(mixer.played.at(0).start, 0);

    player->play("two.mp3");
    player->play("two.mp3");
    wait(2);
    EXPECT_FALSE(player->playing());
    player->play("two.mp3");
    EXPECT_TRUE(player->playing());
    // Each of the six calls logs one event. START comes with the request, even while the song is
    // still buffering.
    EXPECT_THAT(log.types(), ElementsAre("SoundEvent.START", "SoundEvent.PAUSE", "SoundEvent.START", "SoundEvent.START",
                                         "SoundEvent.PAUSE", "SoundEvent.START"));
}

TEST_F(MusicPlayerTest, ASongPausedAfterItsEndPlaysAgainFromItsBeginning)
{
    mixer.anyStream.length = 1000;
    player->play("one.mp3");
    wait(2);
    // The song ended after one second. Picking it again must start it at 0 rather than resume it
    // at its end.
    player->pause();
    player->play("one.mp3");
    wait(0.5);
    EXPECT_TRUE(player->playing());
    EXPECT_EQ(mixer.played.back().start, 0);

    player->pause();
    player->resume();
    wait(0.2);
    EXPECT_TRUE(player->playing());
    // A pause in the middle keeps the place: half a second in, the song goes on from about 500 ms.
    EXPECT_NEAR(mixer.played.back().start, 500, 50);
}

TEST_F(MusicPlayerTest, AListenerMayChangeTheSongAtItsEnd)
{
    mixer.anyStream.length = mixer.anyFile.length = 1000;
    int next = 0;
    // The listener calls play while the END event is still being delivered. The songs end at 1, 2
    // and 3 seconds, so the third one is playing at 3.5.
    player->on(SoundEvent::END, &log, [&] { player->play(std::to_string(++next)); });
    player->playFromBytes(std::make_shared<Bytes>());
    EXPECT_EQ(player->currentSongData, nullptr);
    wait(3.5);
    EXPECT_EQ(player->currentSongData->url, "3");
    EXPECT_TRUE(player->playing());
}

TEST_F(MusicPlayerTest, TheFKeyStepsThroughTheModes)
{
    StageKeyBoard::bind(stage());
    player->soundAnalyzerMode = MusicPlayer::MODE_FULL_ON;
    EXPECT_FALSE(player->sampleBytes());
    step();
    EXPECT_TRUE(player->sampleBytes());
    EXPECT_THAT(bands, Each(0.75));
    // The fourth press wraps round to the first of the three modes and passes over the full-on
    // mode in which the test began.
    for (const char* mode : {"modeComputesPectrum", "modeExtract", "modeFake", "modeComputesPectrum"}) {
        pressKey('F');
        EXPECT_EQ(player->soundAnalyzerMode, mode);
    }
}

TEST_F(MusicPlayerTest, BandsAndEnvelopeJumpDecayAndSteerTheGain)
{
    settings.useAltTime = true;
    player->soundAnalyzerMode = MusicPlayer::MODE_EXTRACT;
    playLevel();
    const auto tickAt = [&](double value) {
        level = value;
        player->tick();
    };

    tickAt(0.5);
    EXPECT_THAT(bands, Each(DoubleNear(0.5, 1e-6)));
    EXPECT_NEAR(player->decibel, 32, 1e-4);
    // 0.8 is louder than 0.5, yet both values fall by 3 percent: 0.5 * 0.97 = 0.485 and 32 * 0.97
    // = 31.04. At 1 the envelope jumps to 64.
    tickAt(0.8);
    EXPECT_THAT(bands, Each(DoubleNear(0.485, 1e-6)));
    EXPECT_NEAR(player->decibel, 31.04, 1e-4);
    tickAt(1);
    EXPECT_NEAR(player->decibel, 64, 1e-4);

    // Once the loud past has left the history, the gain brings a quiet song up to the same height as any other.
    for (int tick = 0; tick < 600; ++tick)
        tickAt(0.001);
    EXPECT_THAT(bands, Each(DoubleNear(0.037, 0.015)));
}

TEST_F(MusicPlayerTest, SilenceMakesTheGainInfiniteButNeverSpoilsABand)
{
    player->soundAnalyzerMode = MusicPlayer::MODE_EXTRACT;
    // A second of zeros fills the history with silence. After it, a negative level must give 0 and
    // a tiny positive one 1, so the bands stay within their range.
    playLevel();
    wait(1);
    level = -0.5;
    step();
    EXPECT_THAT(bands, Each(0));
    level = 0.001;
    step();
    EXPECT_THAT(bands, Each(1));
}

TEST_F(MusicPlayerTest, FakeBumpsFollowThePeaksAndShrinkInAPause)
{
    step();
    // Even without a song there are bumps: the highest reaches 1, and at most 15 bands are above
    // 0.
    EXPECT_EQ(std::ranges::max(bands), 1);
    EXPECT_LE(std::ranges::count_if(bands, [](double band) { return band > 0; }), 15);

    player->play("song.mp3");
    wait(4);
    EXPECT_NEAR(player->amplitudeScale, 0.8 * 0.35, 1e-6);
    EXPECT_NEAR(player->leftPeak(), 0.8 * 0.35 * 0.15 / 0.85, 1e-6);
    player->pause();
    step(2);
    // Each of the two steps in the pause takes off 5 percent: 0.28 * 0.95 * 0.95 = 0.2527.
    EXPECT_NEAR(player->amplitudeScale, 0.8 * 0.35 * 0.95 * 0.95, 1e-6);
}

TEST_F(MusicPlayerTest, AToneLandsInItsBandOfTheSpectrum)
{
    constexpr double BAND_WIDTH = 11025.0 / 64;
    player->soundAnalyzerMode = MusicPlayer::MODE_COMPUTE_SPECTRUM;
    for (const double place : {1.0, 5.8, 23.4, 63.0}) {
        // A place is a frequency counted in bands of about 172 Hz, and the tone should peak in the
        // nearest one: 5.8 is about 999 Hz and belongs to band 6.
        mixer.anyStream.frequency = place * BAND_WIDTH;
        // Each place gives another name, since the same name again would pause the song.
        player->play(std::to_string(place));
        wait(5);
        // A steady band still rises and falls, each at its own moment.
        MusicPlayer::Bands sums{};
        for (int frame = 0; frame < 60; ++frame, step())
            std::ranges::transform(sums, bands, sums.begin(), std::plus());
        EXPECT_EQ(std::ranges::max_element(sums) - sums.begin(), std::lround(place));
    }
}

TEST(FFT2Test, AgreesWithTheDefinitionAndRefusesShortInput)
{
    const std::vector<double> inReal{3, -1, 4, 1, -5, 9, 2, 6}, inImaginary{0, 2, 7, -1, 8, 2, -8, 1};
    auto real = inReal, imaginary = inImaginary;
    // The 3 is the power of two: 2^3 = 8 points. The transform works in place, so the input is
    // kept for comparison.
    FFT2 fft(3);
    fft.run(real, imaginary);
    for (int k = 0; k < 8; ++k) {
        std::complex<double> sum;
        // For k = 0 each factor is 1, so the result is the plain sum of the input, 19 + 11i.
        for (int n = 0; n < 8; ++n)
            sum += std::complex(inReal[n], inImaginary[n]) * std::polar(1.0, -2 * PI * n * k / 8);
        EXPECT_LT(std::abs(sum - std::complex(real[k], imaginary[k])), 1e-9);
    }
    // The inverse must also undo the scale, as the values have to match the input itself and not 8
    // times it.
    fft.run(real, imaginary, FFT2::INVERSE);
    EXPECT_THAT(real, testing::Pointwise(DoubleNear(1e-9), inReal));
    EXPECT_THROW(fft.run(real, std::span(imaginary).first(7)), std::length_error);
}

} // namespace
} // namespace glimmora
