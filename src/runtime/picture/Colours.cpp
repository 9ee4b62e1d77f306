/*
 * Works out colour changes as plain arithmetic on channels. Transforms can be made, interpolated
 * and chained into one; a matrix can also mix channels, which a transform cannot.
 */
#include "runtime/picture/Colours.h"

namespace glimmora {
namespace {

constexpr std::array COLOUR_CHANNELS{Channel::Red, Channel::Green, Channel::Blue};
// The weights add up to 1, so white gets the full level of the colour.
constexpr std::array LUMA{0.212671, 0.715160, 0.072169};

} // namespace

ColorTransform ColorTransform::tint(Rgb colour)
{
    ColorTransform transform{.multiplier = {0, 0, 0, 1}};
    for (std::size_t i = 0; i < COLOUR_CHANNELS.size(); ++i)
        transform.offset[i] = level(colour, COLOUR_CHANNELS[i]);
    return transform;
}

ColorTransform ColorTransform::between(const ColorTransform& from, const ColorTransform& to, double amount)
{
    ColorTransform result;
    for (std::size_t i = 0; i < result.offset.size(); ++i) {
        result.multiplier[i] = mix(from.multiplier[i], to.multiplier[i], amount);
        result.offset[i] = mix(from.offset[i], to.offset[i], amount);
    }
    return result;
}

ColorTransform ColorTransform::then(const ColorTransform& next) const
{
    ColorTransform result;
    for (std::size_t i = 0; i < offset.size(); ++i) {
        result.multiplier[i] = multiplier[i] * next.multiplier[i];
        // The next multiplier also scales this offset: × 0.5 + 100, then × 0.5 + 10, becomes ×
        // 0.25 + 60.
        result.offset[i] = offset[i] * next.multiplier[i] + next.offset[i];
    }
    return result;
}

ColorMatrix ColorMatrix::colorize(Rgb colour)
{
    ColorMatrix matrix;
    // The alpha row and the offsets keep their defaults, so alpha passes through unchanged.
    for (std::size_t row = 0; row < COLOUR_CHANNELS.size(); ++row)
        for (std::size_t column = 0; column < LUMA.size(); ++column)
            matrix.values[row * 5 + column] = level(colour, COLOUR_CHANNELS[row]) / 255.0 * LUMA[column];
    return matrix;
}

Rgb mixColours(Rgb from, Rgb to, double amount)
{
    Rgb colour = 0;
    // Red goes in first and is shifted up twice, which gives 0xRRGGBB.
    for (const Channel channel : COLOUR_CHANNELS)
        colour = colour << 8 | toInt<std::uint8_t>(roundHalfUp(mix(level(from, channel), level(to, channel), amount)));
    return colour;
}

} // namespace glimmora
