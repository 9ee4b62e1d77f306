/*
 * Plays sound through script objects, and keeps on this side the transforms and the tags once they
 * are parsed. `stream` and `open` wrap the script's sound in a WebSound, whose `play` wraps the
 * script's channel in a WebChannel; destroying either wrapper ends what it wraps. Samples come
 * back through a view of program memory: the script writes floats into it, and `peaks`, `extract`
 * and `recentOutput` use them from there.
 */
#include "backends/web/WebMixer.h"

#include "runtime/sound/Id3.h"
#include "runtime/sound/Levels.h"

#include <array>
#include <numeric>

namespace glimmora {
namespace {

using emscripten::typed_memory_view;

/// The frames as the script writes them. It is good until the program next allocates.
val viewOf(std::span<Stereo> frames)
{
    // Two floats make a frame, so 1024 frames give a view of 2048 elements. Make the view in the
    // very call that uses it.
    return val(typed_memory_view(frames.size() * 2, reinterpret_cast<float*>(frames.data())));
}

void setGains(const val& target, SoundTransform transform)
{
    const Stereo gains = gainsOf(transform);
    target.call<void>("setGains", gains.left, gains.right);
}

class WebChannel final : public SoundChannel {
public:
    WebChannel(val script, SoundTransform transform) : script_(std::move(script)), transform_(transform) {}
    // Whoever starts a channel must hold on to it: letting go of the last pointer finishes the
    // sound.
    ~WebChannel() override { stop(); }

    State state() const override
    {
        const auto state = script_["state"].as<std::string>();
        return state == "playing" ? State::Playing : state == "ended" ? State::Ended : State::Stopped;
    }

    Stereo peaks() const override
    {
        // Zeroed first, so a channel that isn't playing reads as silence.
        std::array<Stereo, Mixer::RECENT_FRAMES> frames{};
        if (state() == State::Playing)
            script_.call<void>("read", viewOf(frames));
        return std::accumulate(frames.begin(), frames.end(), Stereo{}, raisedTo) * gainsOf(transform_);
    }

    double position() const override { return script_.call<double>("position"); }
    void stop() override { script_.call<void>("finish", val("stopped")); }
    SoundTransform transform() const override { return transform_; }
    void setTransform(SoundTransform transform) override { setGains(script_, transform_ = transform); }

private:
    val script_;
    SoundTransform transform_;
};

class WebSound final : public Sound {
public:
    explicit WebSound(val script) : script_(std::move(script)) {}
    ~WebSound() override { script_.call<void>("close"); }

    Load load() const override
    {
        const auto load = script_.call<std::string>("load");
        return load == "running" ? Load::Running : load == "complete" ? Load::Complete : Load::Failed;
    }

    std::string error() const override { return script_["error"].as<std::string>(); }
    bool buffering() const override { return script_.call<bool>("buffering"); }
    double length() const override { return script_.call<double>("length"); }

    std::optional<SoundTags> tags() const override
    {
        // The order of the two tests matters. While `ends` is undefined the flag stays unset and
        // the next call looks again; once it is there, the parse happens a single time and its
        // result is kept, even if it is empty.
        if (const val ends = script_["ends"]; !ends.isUndefined() && !std::exchange(tagsRead_, true))
            tags_ = readId3(bytesFromScript(ends[0]), bytesFromScript(ends[1]));
        return tags_;
    }

    std::shared_ptr<SoundChannel> play(double start, int loops, SoundTransform transform) override
    {
        const Stereo gains = gainsOf(transform);
        // A start of -5 becomes 0, and a loop count of 0 asks for the same as 1.
        val channel = script_.call<val>("play", std::max(start, 0.0), std::max(loops, 1), gains.left, gains.right);
        return channel.isNull() ? nullptr : std::make_shared<WebChannel>(std::move(channel), transform);
    }

    std::size_t extract(std::span<Stereo> frames, std::int64_t start) override
    {
        // A double is an ordinary script number and holds whole frame positions exactly up to 2 to
        // the power of 53.
        return script_.call<std::size_t>("extract", viewOf(frames), static_cast<double>(start));
    }

private:
    val script_;
    mutable bool tagsRead_ = false;
    mutable std::optional<SoundTags> tags_;
};

} // namespace

std::unique_ptr<Sound> WebMixer::stream(const std::string& url, double bufferTime)
{
    const std::string address = files_.resolve(url).value_or("");
    return std::make_unique<WebSound>(script_.call<val>("stream", address, bufferTime, ID3_HEAD_SIZE, ID3_TAIL_SIZE));
}

std::unique_ptr<Sound> WebMixer::open(std::shared_ptr<const Bytes> file)
{
    // This is a view of the file's bytes, not a copy, and the WebSound doesn't hold `file`. It is
    // good for the length of this call.
    const val bytes(typed_memory_view(file->size(), file->data()));
    return std::make_unique<WebSound>(script_.call<val>("open", bytes, ID3_HEAD_SIZE, ID3_TAIL_SIZE));
}

void WebMixer::stopAll()
{
    script_.call<void>("stopAll");
}

void WebMixer::recentOutput(std::span<Stereo> frames)
{
    script_.call<void>("read", viewOf(frames));
    // The program's own transform is applied to the samples here, and limiting comes last because
    // a gain can raise them.
    for (Stereo& frame : frames)
        frame = limited(frame * gainsOf(transform_));
}

void WebMixer::setTransform(SoundTransform transform)
{
    // The stored copy serves `transform` and `recentOutput`, while the script gets the gains, so
    // the two must change together.
    setGains(script_, transform_ = transform);
}

} // namespace glimmora
