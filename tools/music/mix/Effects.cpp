/*
 * Two effects that work in place and leave only the wet sound in the audio, so a caller who wants
 * the dry sound must keep it elsewhere. Both filter bass out of the input first and run on delay
 * lines that are read before they are written. echo bounces one line between the two sides;
 * reverberate smears the input through all-passes, then feeds it to a network of eight lines.
 */
#include "music/mix/Effects.h"

#include "music/synth/Filter.h"

#include <array>

namespace glimmora::tools {
namespace {

constexpr float LOWEST_WET = 220; ///< Hertz. Bass in an effect only muddies the mix.
constexpr float ECHO_FEEDBACK = 0.5f;
constexpr float ECHO_CUTOFF = 4500;
constexpr float REVERB_CUTOFF = 7500;
constexpr float REVERB_GAIN = 0.45f;
constexpr float DIFFUSION = 0.62f;
constexpr float WALL_BRIGHTNESS = 0.7f;

// In frames; primes, so that no two reflections keep coinciding.
constexpr std::array DIFFUSER_LENGTHS{149, 211, 379, 563};
constexpr std::array WALL_DISTANCES{1433, 1777, 2113, 2549, 2953, 3391, 3907, 4421};

template <class Sample>
class DelayLine {
public:
    // Needs at least one frame, since push writes before it wraps.
    explicit DelayLine(std::size_t frames) : samples_(frames, Sample(0)) {}

    // What was pushed a full line length ago. Call it before push, which overwrites that place.
    Sample oldest() const { return samples_[place_]; }

    void push(Sample sample)
    {
        samples_[place_] = sample;
        if (++place_ == samples_.size())
            place_ = 0;
    }

private:
    std::vector<Sample> samples_;
    std::size_t place_ = 0;
};

/// One path of the room's feedback network.
struct Reflection {
    DelayLine<float> line;
    float gain;
    // The state of the path's low-pass filter, carried from frame to frame.
    float heard = 0;
};

/// An all-pass, which smears a click in time without colouring it.
Frame diffuse(DelayLine<Frame>& line, Frame input)
{
    const Frame delayed = line.oldest();
    const Frame fed = input + DIFFUSION * delayed;
    line.push(fed);
    return delayed - DIFFUSION * fed;
}

} // namespace

void echo(Audio& audio, double delaySeconds)
{
    DelayLine<Frame> line(framesIn(delaySeconds));
    Filter thin(LOWEST_WET);
    Filter dull(ECHO_CUTOFF);
    for (Frame& frame : audio) {
        const Frame input = thin.highpass(frame);
        frame = dull.lowpass(line.oldest());
        // Input enters on the left only and crosses over on each pass. Filtering aside, a click of
        // 1 returns left at 1, right at 0.71, then left at 0.35. The low-pass sits inside the
        // loop, so each repeat is duller.
        line.push({(input.x + input.y) / 2 + ECHO_FEEDBACK * frame.y, std::sqrt(ECHO_FEEDBACK) * frame.x});
    }
}

void reverberate(Audio& audio, float decaySeconds)
{
    std::vector<DelayLine<Frame>> diffusers(DIFFUSER_LENGTHS.begin(), DIFFUSER_LENGTHS.end());
    std::vector<Reflection> reflections;
    // Longer paths lose more per pass, so all fall by 60 dB in decaySeconds: a path of 0.04 s in a
    // decay of 2 s loses 1.2 dB each time.
    for (const int frames : WALL_DISTANCES)
        reflections.push_back({DelayLine<float>(frames), fromDecibels(-60.0f * frames / SAMPLE_RATE / decaySeconds)});
    Filter thin(LOWEST_WET);
    Filter dull(REVERB_CUTOFF);

    for (Frame& frame : audio) {
        Frame input = dull.lowpass(thin.highpass(frame));
        for (auto& diffuser : diffusers)
            input = diffuse(diffuser, input);

        float sum = 0;
        // Moves `heard` part of the way to the new value, so high notes die sooner than low ones,
        // and adds the result to the sum.
        for (Reflection& path : reflections)
            sum += path.heard += WALL_BRIGHTNESS * (path.gain * path.line.oldest() - path.heard);

        // A Householder reflection feeds every path into every other and loses no energy.
        const float shared = 2 * sum / WALL_DISTANCES.size();
        frame = Frame(0);
        for (int i = 0; Reflection & path : reflections) {
            // Even paths serve the left and odd ones the right. The sign flips after every pair,
            // so each side enters two paths upright and two inverted.
            const int side = i % 2;
            const float sign = i++ / 2 % 2 ? -1 : 1;
            path.line.push(path.heard - shared + sign * input[side]);
            frame[side] += REVERB_GAIN * path.heard;
        }
    }
}

} // namespace glimmora::tools
