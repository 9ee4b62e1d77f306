/*
 * Calls fill_ for block after block, from SDL's audio thread or, where no device opens, from a
 * thread that keeps the same pace and drops the sound. Both go through pull(), which notes the
 * time so that held() can tell when the calls have stopped.
 */
#include "backends/native/sound/SoundDevice.h"

#include <SDL.h>

#include <array>

namespace glimmora {
namespace {

constexpr int BLOCK = 1024;
constexpr std::chrono::nanoseconds BLOCK_TIME = std::chrono::nanoseconds(std::chrono::seconds(BLOCK)) / SAMPLE_RATE;
constexpr std::chrono::milliseconds HELD_AFTER{150};

} // namespace

SoundDevice::SoundDevice(Fill fill) : fill_(std::move(fill)), initialised_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
{
    const auto callback = [](void* self, Uint8* bytes, int size) {
        static_cast<SoundDevice*>(self)->pull({reinterpret_cast<Stereo*>(bytes), size / sizeof(Stereo)});
    };
    const SDL_AudioSpec format{.freq = SAMPLE_RATE,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = BLOCK,
                               .callback = callback,
                               .userdata = this};
    // The zero at the end allows no other format, so SDL converts for the device and pull() can
    // rely on float stereo.
    if (initialised_)
        device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);

    if (device_ != 0)
        SDL_PauseAudioDevice(device_, 0);
    else
        clock_ = std::jthread([this](const std::stop_token& stop) { runSilently(stop); });
}

SoundDevice::~SoundDevice()
{
    // Closed first, because the callback uses fill_, which goes after this body.
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    if (initialised_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundDevice::held() const
{
    return Clock::now() - lastPull_.load() > HELD_AFTER;
}

void SoundDevice::pull(std::span<Stereo> frames)
{
    fill_(frames);
    lastPull_ = Clock::now();
}

void SoundDevice::runSilently(const std::stop_token& stop)
{
    std::array<Stereo, BLOCK> frames;
    // After a long pause at most HELD_AFTER is left to catch up, in blocks pulled without
    // sleeping.
    for (Clock::time_point due = Clock::now(); !stop.stop_requested(); std::this_thread::sleep_until(due)) {
        pull(frames);
        // Time for which the machine was suspended is not made up for.
        due = std::max<Clock::time_point>(due + BLOCK_TIME, Clock::now() - HELD_AFTER);
    }
}

} // namespace glimmora
