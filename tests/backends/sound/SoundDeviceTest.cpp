#include "SoundFiles.h"
#include "backends/native/sound/NativeSound.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace glimmora {
namespace {

TEST(SoundDeviceTest, TheDeviceGetsTheWholeSoundWithoutAFrameBeingRun)
{
    // This driver writes to a file what a device would have been given.
    const std::string recording = testing::TempDir() + "glimmora-sound-" + std::to_string(getpid());
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    {
        DecoderThread decoder;
        VoiceMixer mixer;
        mixer.setTransform({.volume = 0.5});
        const auto file = std::make_shared<Bytes>(toneFile(WAV, SAMPLE_RATE, 1, 1.5));
        NativeSound sound(mixer, decoder, std::make_shared<MemoryData>(file));
        const auto channel = sound.play(0, 0, {});
        while (channel->state() == SoundChannel::State::Playing)
            SDL_Delay(200);
    }
    unsetenv("SDL_AUDIODRIVER");
    const Bytes bytes = LocalFiles::read(recording).value();
    std::filesystem::remove(recording);

    const std::span frames(reinterpret_cast<const Stereo*>(bytes.data()), bytes.size() / sizeof(Stereo));
    // The tone's first sample is silent.
    const auto start = std::ranges::find_if(frames, [](Stereo frame) { return frame.left != 0; }) - 1;
    ASSERT_GE(frames.end() - start, SAMPLE_RATE * 1.5);
    for (int n = 0; n < SAMPLE_RATE * 1.5; ++n)
        ASSERT_NEAR(start[n].right, toneAt(static_cast<double>(n) / SAMPLE_RATE) / 2, 0.001) << n;
}

TEST(SoundDeviceTest, TheProgramSteersADownloadWhileItArrivesAndPlaysWithoutADevice)
{
    // With no driver to be had, a clock of the mixer's own asks for the sound.
    SDL_setenv("SDL_AUDIODRIVER", "none", 1);
    DecoderThread decoder;
    VoiceMixer mixer;
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(SDL_GetCurrentAudioDriver(), nullptr);
    const Bytes file = toneFile(WAV, SAMPLE_RATE, 1, 1);
    const auto data = std::make_shared<DownloadData>();
    NativeSound sound(mixer, decoder, data);
    const auto channel = sound.play(0, 0, {});

    // What the program asks and sets each frame while the decoder and the clock work. The transform comes last, so that
    // no later call of this thread orders it before the mixer's next read.
    constexpr std::size_t PIECE = 2000;
    std::vector<double> positions;
    std::array<Stereo, Mixer::RECENT_FRAMES> recent;
    for (std::size_t sent = 0; channel->state() == SoundChannel::State::Playing && positions.size() < 1000;
         sent += PIECE) {
        if (sent < file.size())
            data->append(ByteView(file).subspan(sent, std::min(PIECE, file.size() - sent)));
        else
            data->finish();
        positions.push_back(channel->position());
        EXPECT_LE(channel->peaks().left, TONE_LEVEL);
        sound.buffering();
        sound.extract(std::span(recent).first(64), framesIn(positions.back()));
        mixer.recentOutput(recent);
        channel->setTransform({.volume = 1 - static_cast<double>(positions.size() % 2) / 2});
        SDL_Delay(5);
    }

    EXPECT_EQ(channel->state(), SoundChannel::State::Ended);
    EXPECT_TRUE(std::ranges::is_sorted(positions));
    EXPECT_NEAR(channel->position(), 1000, 1);
    EXPECT_EQ(sound.load(), Sound::Load::Complete);
    EXPECT_NEAR(sound.length(), 1000, 1);
}

} // namespace
} // namespace glimmora
