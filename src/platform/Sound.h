#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace glimmora {

/// Raw samples always come at this many frames a second, whatever the file's or the device's own rate.
inline constexpr int SAMPLE_RATE = 44100;

/// One sample frame, or the level of each side.
struct Stereo {
    float left = 0;
    float right = 0;
};

struct SoundTransform {
    double volume = 1; ///< 0 to 1
    double pan = 0;    ///< -1 (left) to 1 (right)
};

/// In UTF-8. What the file does not say is empty.
struct SoundTags {
    std::string title;
    std::string artist;
    std::string album;
    /// What is wrong with the tag, and where, if anything is. The texts are what stands before the damage.
    std::string damage;

    bool operator==(const SoundTags&) const = default;
};

/// Something with a volume and a pan: a channel, or the mixer.
class Audible {
public:
    virtual ~Audible() = default;

    virtual SoundTransform transform() const = 0;
    virtual void setTransform(SoundTransform transform) = 0;
};

/// One playing of a sound. Destroying it stops it; once it is over it still answers, with where it stopped.
class SoundChannel : public Audible {
public:
    enum class State {
        Playing,
        Ended,   ///< every loop has been played, as far as there was data
        Stopped, ///< by stop(), by the mixer, or because its sound has gone
    };

    virtual State state() const = 0;
    /// Milliseconds from the beginning of the sound.
    virtual double position() const = 0;
    /// The highest levels of the last few milliseconds, 0 to 1, after the channel's own transform.
    virtual Stereo peaks() const = 0;
    virtual void stop() = 0;
};

/// A sound that is loading or has loaded. It calls nobody back: its user asks once a frame how it stands.
/// Destroying it closes the load and stops its channels.
class Sound {
public:
    enum class Load { Running, Complete, Failed };

    virtual ~Sound() = default;

    virtual Load load() const = 0;
    /// Why the load failed, in words that never hold the address.
    virtual std::string error() const = 0;
    /// It has to wait before it can start or go on: for data, for the device, or for the browser's permission.
    virtual bool buffering() const = 0;
    /// In milliseconds; while the load is running, as far as it is known.
    virtual double length() const = 0;
    /// None until the ID3 tags have been read, which is no later than the end of the load, and none without any.
    virtual std::optional<SoundTags> tags() const = 0;

    /// Plays from `start` milliseconds, `loops` times in all but at least once. None if it cannot be played.
    virtual std::shared_ptr<SoundChannel> play(double start, int loops, SoundTransform transform) = 0;
    /// Fills `frames` from frame `start` on, and says how many there were.
    /// A page can read a streamed sound only at its playhead, and gives those frames for any `start`.
    virtual std::size_t extract(std::span<Stereo> frames, std::int64_t start) = 0;
};

} // namespace glimmora
