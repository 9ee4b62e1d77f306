/*
 * Simulates playback without making a sound: loading, positions, ends and failures are worked out
 * from the frame clock whenever they are asked for, so there is no state to advance between
 * frames. The mixer gives each new sound its own copy of a script, and the sound passes it on to
 * the channels it opens. Each channel is also entered in the mixer's played list, from which
 * stopAll and recentOutput work. Sounds refer back to their mixer, so it must outlive them.
 */
#include "support/scripted/ScriptedMixer.h"

#include "runtime/core/FrameClock.h"
#include "runtime/sound/Levels.h"

namespace glimmora {
namespace {

// Without a frame clock the time stands at 0, so sounds can be made before there is one.
double now()
{
    return FrameClock::singleton ? frameClock().milliseconds() : 0;
}

Stereo sampleOf(const SoundScript& script, std::int64_t frame)
{
    // With a level of 0.8 and 500 Hz, the position 1 ms gives 0.8 times the cosine of pi, which is
    // -0.8.
    const double position = millisecondsOf(frame);
    const auto value =
        static_cast<float>(script.level(position) * std::cos(2 * PI * script.frequency * position / 1000));
    return {value, value};
}

class ScriptedChannel final : public SoundChannel {
public:
    ScriptedChannel(SoundScript script, double start, int loops, SoundTransform transform)
        : script(std::move(script)), start_(start), loops_(std::max(loops, 1)), transform_(transform)
    {
    }

    const SoundScript script;

    State state() const override
    {
        // From 100 in a sound of 500, a lap is 400, so two loops end after 800 ms. A playhead that
        // sticks before the length never ends by itself. The end is tested before the stop, so
        // stopping a finished channel leaves it Ended.
        if (brokeOff() || (played() + FrameClock::SLACK >= lap() * loops_ && script.stallsAt >= script.length))
            return State::Ended;
        return stoppedAt_ ? State::Stopped : State::Playing;
    }

    double position() const override
    {
        if (brokeOff())
            return start_ + *script.failsAfter;
        // Later laps begin at the start position again, not at 0: from 100 in a sound of 500, 500
        // ms of play is 100 into the second lap, at 200.
        return state() == State::Ended ? script.length : std::min(start_ + withinLap(), script.stallsAt);
    }

    bool brokeOff() const { return script.failsAfter && played() + FrameClock::SLACK >= *script.failsAfter; }

    Stereo peaks() const override
    {
        const auto level = static_cast<float>(state() == State::Playing ? script.level(position()) : 0);
        return Stereo{level, level} * gainsOf(transform_);
    }

    // Only the first stop sets the time. Played time is frozen from then on, and the position with
    // it.
    void stop() override { stoppedAt_ = stoppedAt_.value_or(now()); }
    SoundTransform transform() const override { return transform_; }
    void setTransform(SoundTransform transform) override { transform_ = transform; }

private:
    double lap() const { return script.length - start_; }
    double played() const { return stoppedAt_.value_or(now()) - openedAt_; }
    // A stuck sound must not wrap round, or the playhead would come loose at the next lap.
    double withinLap() const { return script.stallsAt < script.length ? played() : std::fmod(played(), lap()); }

    double start_;
    int loops_;
    SoundTransform transform_;
    double openedAt_ = now();
    std::optional<double> stoppedAt_;
};

class ScriptedSound final : public Sound {
public:
    ScriptedSound(ScriptedMixer& mixer, SoundScript script, PlayedSound source)
        : mixer_(mixer), script_(std::move(script)), source_(std::move(source))
    {
    }

    // The mixer's list shares these channels and keeps them alive, so without this they would seem
    // to play on after their sound is gone.
    ~ScriptedSound() override
    {
        for (const auto& channel : channels_)
            channel->stop();
    }

    Load load() const override
    {
        if (age() < std::max(script_.bufferedAfter, script_.loadedAfter))
            return Load::Running;
        if (script_.error.empty())
            return Load::Complete;
        const bool brokeOff = std::ranges::any_of(channels_, &ScriptedChannel::brokeOff);
        // An error without failsAfter fails as soon as the loading time is over; with it, the load
        // goes on running until one of the channels has broken off.
        return !script_.failsAfter || brokeOff ? Load::Failed : Load::Running;
    }

    std::string error() const override { return script_.error; }
    bool buffering() const override { return mixer_.blocked || age() < script_.bufferedAfter; }
    double length() const override { return playable() ? script_.length : 0; }
    std::optional<SoundTags> tags() const override { return playable() ? script_.tags : std::nullopt; }

    std::shared_ptr<SoundChannel> play(double start, int loops, SoundTransform transform) override
    {
        if (mixer_.blocked || !playable() || load() == Load::Failed)
            return nullptr;
        const auto channel =
            channels_.emplace_back(std::make_shared<ScriptedChannel>(script_, start, loops, transform));
        // Noted only when a channel really opens, so refused attempts do not count as played.
        mixer_.played.push_back({source_.url, source_.file, now(), start, transform, channel});
        return channel;
    }

    std::size_t extract(std::span<Stereo> frames, std::int64_t start) override
    {
        std::size_t count = 0;
        // The length is 0 until the sound is playable, so an early call yields no frames. At the
        // end of the sound the count falls short and the rest of the span is left as it was.
        for (; count < frames.size() && start < framesIn(length()); ++count)
            frames[count] = sampleOf(script_, start++);
        return count;
    }

private:
    // SLACK lets a delay that ends exactly on a frame count as over in that frame, despite
    // rounding.
    double age() const { return now() - madeAt_ + FrameClock::SLACK; }
    bool playable() const { return (script_.error.empty() || script_.failsAfter) && age() >= script_.bufferedAfter; }

    ScriptedMixer& mixer_;
    SoundScript script_;
    PlayedSound source_;
    double madeAt_ = now();
    std::vector<std::shared_ptr<ScriptedChannel>> channels_;
};

} // namespace

int ScriptedMixer::timesPlayed(const std::shared_ptr<const Bytes>& file) const
{
    // Compares pointers and not content, so equal bytes held elsewhere are not counted.
    return static_cast<int>(std::ranges::count(played, file, &PlayedSound::file));
}

std::unique_ptr<Sound> ScriptedMixer::stream(const std::string& url, double)
{
    streamed.push_back(url);
    // The lookup comes first because indexing the map would add a default script for an unknown
    // address.
    return std::make_unique<ScriptedSound>(*this, scripts.contains(url) ? scripts[url] : anyStream, PlayedSound{url});
}

std::unique_ptr<Sound> ScriptedMixer::open(std::shared_ptr<const Bytes> file)
{
    return std::make_unique<ScriptedSound>(*this, anyFile, PlayedSound{.file = std::move(file)});
}

void ScriptedMixer::stopAll()
{
    for (const PlayedSound& sound : played)
        sound.channel->stop();
}

void ScriptedMixer::recentOutput(std::span<Stereo> frames)
{
    std::ranges::fill(frames, Stereo{});
    for (const PlayedSound& sound : played) {
        // The cast relies on play, which enters only ScriptedChannels in the list.
        const auto& channel = static_cast<const ScriptedChannel&>(*sound.channel);
        if (channel.state() != SoundChannel::State::Playing)
            continue;
        std::int64_t frame = framesIn(channel.position());
        for (Stereo& mixed : frames) {
            // The channel's own gains and the mixer's are multiplied, so muting either one
            // silences it.
            const Stereo own = sampleOf(channel.script, frame++) * gainsOf(channel.transform()) * gainsOf(transform_);
            mixed = mixed + own;
        }
    }
}

} // namespace glimmora
