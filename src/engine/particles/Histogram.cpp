#include "engine/particles/Histogram.h"

namespace glimmora {
namespace {

constexpr int TOP_LEVEL = 255;
/// The share of the vertices at each end that may fall outside the range.
constexpr double OUTLIERS = 0.005;

/// How many levels pass before the running count reaches `count`.
template <class Iterator>
int levelsBefore(Iterator counter, double count)
{
    int levels = 0;
    for (double sum = *counter; sum < count && levels < TOP_LEVEL; sum += *++counter)
        ++levels;
    return levels;
}

} // namespace

void Histogram::addSample(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    ++reds[red];
    ++greens[green];
    ++blues[blue];
    ++samples;
}

void Histogram::autoAdjust(std::span<glm::vec4> colours) const
{
    const double outliers = OUTLIERS * static_cast<double>(colours.size());
    const std::array channels{&reds, &greens, &blues};
    for (int channel = 0; channel < 3; ++channel) {
        const int low = levelsBefore(channels[channel]->begin(), outliers);
        const int high = TOP_LEVEL - levelsBefore(channels[channel]->rbegin(), outliers);
        if (high <= low)
            continue;
        for (glm::vec4& colour : colours)
            colour[channel] = (colour[channel] * TOP_LEVEL - low) / static_cast<float>(high - low);
    }
}

} // namespace glimmora
