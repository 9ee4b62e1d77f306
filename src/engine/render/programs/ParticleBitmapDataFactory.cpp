/*
 * Paints the particle sprite from two coverage maps of the same disc, one blurred into a halo and
 * one sharp, and merges them into a colour and an alpha for each pixel.
 */
#include "engine/render/programs/ParticleBitmapDataFactory.h"

namespace glimmora {
namespace {

// The design, as shares of the sprite's side.
constexpr Point CENTRE{128.0 / 256, 178.0 / 256};
constexpr double RADIUS = 78 * 0.85 / 256;
constexpr double BLUR_WIDTH = 16.0 / 256;

// Each round blurs twice, once each way. The even number of transpositions leaves the halo the
// right way round, and repeated boxes come close to a Gaussian.
constexpr int BLUR_ROUNDS = 3;
constexpr Rgb DARK_HALO = 0x080808;

/// How much of each pixel of a square is covered, row by row.
using Coverage = std::vector<double>;

Coverage disc(int size, double radius)
{
    Coverage coverage;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double distance = (Point{x + 0.5, y + 0.5} - CENTRE * size).length();
            // A pixel whose centre lies on the rim is half covered. Without the test, a radius of
            // 0 could still leave a faint dot at the centre.
            coverage.push_back(radius > 0 ? std::clamp(radius * size - distance + 0.5, 0.0, 1.0) : 0);
        }
    return coverage;
}

/// Blurs the rows with a box, and gives them as columns: twice over, this blurs both ways.
Coverage blurredAndTransposed(const Coverage& source, int size)
{
    const double width = std::max(BLUR_WIDTH * size, 1.0);
    const int reach = toInt(std::ceil(width / 2));
    Coverage result(source.size());
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            for (int other = std::max(x - reach, 0); other <= std::min(x + reach, size - 1); ++other) {
                // Pixels at the box's ends count in part: a width of 2 weighs the neighbours 0.5,
                // 1, 0.5, which over the width sums to 1.
                const double inBox = std::clamp(width / 2 + 0.5 - std::abs(other - x), 0.0, 1.0);
                result[x * size + y] += source[y * size + other] * inBox / width;
            }
    return result;
}

} // namespace

std::shared_ptr<Picture> ParticleBitmapDataFactory::getCircleBitmapData(int size, double core)
{
    auto sprite = std::make_shared<Picture>(size, size, Picture::CLEAR);
    Coverage halo = disc(size, RADIUS);
    for (int round = 0; round < 2 * BLUR_ROUNDS; ++round)
        halo = blurredAndTransposed(halo, size);
    const Coverage sharp = disc(size, RADIUS * core);

    for (int index = 0; index < size * size; ++index) {
        const double cover = mix(halo[index], 1, sharp[index]);
        const auto alpha = toInt<std::uint32_t>(roundHalfUp(cover * 255));
        // Skipping clear pixels also avoids dividing by a cover of 0. With halo and sharp both
        // 0.5, cover is 0.75 and the colour is two thirds of the way to white.
        if (alpha > 0)
            sprite->setPixel(index % size, index / size,
                             alpha << 24 | mixColours(core == 1 ? WHITE : DARK_HALO, WHITE, sharp[index] / cover));
    }
    return sprite;
}

} // namespace glimmora
