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

} // namespace
} // namespace glimmora
