#include "capture/photo/Reduction.h"

#include <algorithm>

namespace glimmora {
namespace {

constexpr std::size_t CHANNELS = 4;

int dividedUp(int dividend, int divisor)
{
    return (dividend + divisor - 1) / divisor;
}

/// The mean of the part of a square that lies in the picture. Transparent pixels lend no colour.
std::uint32_t meanOfSquare(const Pixels& source, int left, int top, int side)
{
    const int columns = std::min(side, source.width - left), rows = std::min(side, source.height - top);
    std::uint64_t red = 0, green = 0, blue = 0, alpha = 0;
    for (int y = top; y < top + rows; ++y) {
        const std::uint8_t* pixel = &source.rgba[(static_cast<std::size_t>(y) * source.width + left) * CHANNELS];
        for (int x = 0; x < columns; ++x, pixel += CHANNELS) {
            red += pixel[0] * pixel[3];
            green += pixel[1] * pixel[3];
            blue += pixel[2] * pixel[3];
            alpha += pixel[3];
        }
    }
    if (alpha == 0)
        return Picture::CLEAR;
    return static_cast<std::uint32_t>(alpha / (columns * rows) << 24 | red / alpha << 16 | green / alpha << 8 |
                                      blue / alpha);
}

} // namespace

std::shared_ptr<const Picture> reducedToFit(std::shared_ptr<const Picture> photo, int maxSide)
{
    const int factor = dividedUp(std::max(photo->width(), photo->height()), maxSide);
    if (factor == 1)
        return photo;

    auto reduced = std::make_shared<Picture>(dividedUp(photo->width(), factor), dividedUp(photo->height(), factor));
    for (int y = 0; y < reduced->height(); ++y)
        for (int x = 0; x < reduced->width(); ++x)
            reduced->setPixel(x, y, meanOfSquare(photo->pixels(), x * factor, y * factor, factor));
    return reduced;
}

} // namespace glimmora
