#pragma once

#include "platform/Sound.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace glimmora {

/// Asks for sound at the pace at which it is heard, on a thread of its own. A machine without a device gets a clock.
class SoundDevice {
public:
    using Fill = std::function<void(std::span<Stereo>)>;

    explicit SoundDevice(Fill fill);
    ~SoundDevice();

    /// It has not asked for a while, as when a sound server is changing its output.
    bool held() const;

private:
    using Clock = std::chrono::steady_clock;

    void pull(std::span<Stereo> frames);
    void runSilently(const std::stop_token& stop);

    Fill fill_;
    std::atomic<Clock::time_point> lastPull_{Clock::now()};
    bool initialised_;
    std::uint32_t device_ = 0;
    std::jthread clock_;
};

} // namespace glimmora
