#pragma once

#include "platform/Bytes.h"
#include "platform/Sound.h"

namespace glimmora {

/// Makes sounds, and mixes their channels under a transform of its own. Without a sound device everything goes on
/// as with one, unheard. None of its calls holds up a frame.
class Mixer : public Audible {
public:
    /// The most frames that recentOutput remembers.
    static constexpr std::size_t RECENT_FRAMES = 1024;

    /// Loads an http(s) address, a path in the application folder or a picked file, and decodes it as it plays.
    /// The sound is buffering until `bufferTime` milliseconds of it have arrived.
    virtual std::unique_ptr<Sound> stream(const std::string& url, double bufferTime) = 0;
    /// Takes a sound file from memory. It can be played at once.
    virtual std::unique_ptr<Sound> open(std::shared_ptr<const Bytes> file) = 0;

    virtual void stopAll() = 0;
    /// Fills `frames` with what was played last, oldest first.
    virtual void recentOutput(std::span<Stereo> frames) = 0;
};

} // namespace glimmora
