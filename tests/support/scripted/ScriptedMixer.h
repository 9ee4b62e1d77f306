#pragma once

#include "platform/Mixer.h"

#include <functional>
#include <limits>
#include <map>

namespace glimmora {

/// How a sound behaves. Times are in milliseconds of the stepped clock.
struct SoundScript {
    static constexpr double NEVER = std::numeric_limits<double>::infinity();

    double length = 180'000;
    double bufferedAfter = 0; ///< from the start of the load
    double loadedAfter = 0;
    /// Unless empty, the load fails with these words and nothing can be played.
    std::string error;
    /// With an error: the load fails only once a channel has played this many milliseconds, and the channel ends
    /// there, as in a browser that decodes a song and then cannot put it out.
    std::optional<double> failsAfter;
    /// Where the playhead gets stuck.
    double stallsAt = NEVER;
    std::optional<SoundTags> tags;
    /// The level at a position, before the channel's transform.
    std::function<double(double position)> level = [](double) { return 0.8; };
    /// The samples are a cosine of this many hertz at that level; at 0 they are the level itself.
    double frequency = 440;
};

/// One channel that was opened.
struct PlayedSound {
    std::string url;                   ///< empty for a sound from memory
    std::shared_ptr<const Bytes> file; ///< none for a stream; compare it with a symbol's content()
    double time = 0;                   ///< by the frame clock
    double start = 0;
    SoundTransform transform;              ///< as it was at first
    std::shared_ptr<SoundChannel> channel; ///< how it stands now
};

/// A mixer whose playheads follow the frame clock. Any address plays, unless a script says otherwise.
class ScriptedMixer final : public Mixer {
public:
    /// By address. A sound keeps the script that it was made with.
    std::map<std::string, SoundScript> scripts;
    SoundScript anyStream;
    SoundScript anyFile{.length = 500};
    /// As in a browser before the first gesture: streams go on buffering, and no channel opens.
    bool blocked = false;

    /// Every address that was asked for, and every channel that was opened, in order.
    std::vector<std::string> streamed;
    std::vector<PlayedSound> played;

    /// How many channels have been opened on these bytes.
    int timesPlayed(const std::shared_ptr<const Bytes>& file) const;

    std::unique_ptr<Sound> stream(const std::string& url, double bufferTime) override;
    std::unique_ptr<Sound> open(std::shared_ptr<const Bytes> file) override;
    void stopAll() override;
    void recentOutput(std::span<Stereo> frames) override;
    SoundTransform transform() const override { return transform_; }
    void setTransform(SoundTransform transform) override { transform_ = transform; }

private:
    SoundTransform transform_;
};

} // namespace glimmora
