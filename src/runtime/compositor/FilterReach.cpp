/*
 * Judges filters without drawing: whether one changes the picture at all, and how far it spreads
 * the ink. The public functions choose an overload by the filter's kind. Sizes are limited in
 * units first and multiplied by the density afterwards, so that the blur that is run and its reach
 * agree.
 */
#include "runtime/compositor/FilterReach.h"

#include <algorithm>

namespace glimmora {
namespace {

/// In units, for blurs and displacements alike.
constexpr double MAX_SIZE = 255;
constexpr int MAX_PASSES = 3;
// Half a step of an 8-bit channel; anything less rounds to nothing.
constexpr double FAINTEST_ALPHA = 0.5 / 255;

double limited(double size)
{
    // Written so that a negative size, or one that is not a number, gives 0.
    return size > 0 ? std::min(size, MAX_SIZE) : 0;
}

template <class Blurring>
Point reach(const Blurring& filter, double density)
{
    // A wide blur works on a shrunken copy, whose coarse pixels spread it a little further.
    const PixelBlur blur(filter.blurX, filter.blurY, filter.quality, density);
    // Half the size for each pass and a quarter for the shrunken copy: 10 pixels in 3 passes reach
    // 17.5, which reachOf rounds up to 18.
    return blur.size * (blur.passes / 2.0 + 0.25);
}

Point reach(const ColorMatrixFilter&, double)
{
    return {};
}

Point reach(const DisplacementMapFilter& filter, double density)
{
    // Half the scale each way, whatever its sign: 30 units at density 2 reach 30 pixels.
    return Point{limited(std::abs(filter.scaleX)), limited(std::abs(filter.scaleY))} * (density / 2);
}

bool shows(const BlurFilter& filter, double density)
{
    // One axis wider than a pixel is enough.
    return filter.quality > 0 && std::max(limited(filter.blurX), limited(filter.blurY)) * density > 1;
}

bool shows(const GlowFilter& filter, double)
{
    return filter.alpha >= FAINTEST_ALPHA && filter.strength > 0;
}

bool shows(const ColorMatrixFilter& filter, double)
{
    return filter.matrix != ColorMatrix{};
}

bool shows(const DisplacementMapFilter& filter, double density)
{
    return filter.map && reach(filter, density) != Point{};
}

} // namespace

PixelBlur::PixelBlur(double blurX, double blurY, int quality, double density)
    : size(Point{limited(blurX), limited(blurY)} * density), passes(std::clamp(quality, 0, MAX_PASSES))
{
}

bool hasEffect(const Filter& filter, double density)
{
    return std::visit([&](const auto& kind) { return shows(kind, density); }, filter);
}

Point reachOf(const Filter& filter, double density)
{
    const Point exact = std::visit([&](const auto& kind) { return reach(kind, density); }, filter);
    return {std::ceil(exact.x), std::ceil(exact.y)};
}

} // namespace glimmora
