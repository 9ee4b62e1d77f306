#include "runtime/picture/Noise.h"

#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace glimmora {
namespace {

constexpr int COLOURS = 3;
/// Noise is smooth: it is worked out at this many points across its finest feature, and interpolated between them.
constexpr double POINTS_PER_FEATURE = 4;
constexpr int FIXED_ONE = 256;
/// Finer octaves change no level by as much as one step.
constexpr int MAX_OCTAVES = 16;

/// A base size that is no positive number gives its axis no features at all.
double usableBase(double base)
{
    return base > 0 && std::isfinite(base) ? base : HUGE_VAL;
}

/// The noise's level. The seed's bytes choose a permutation and a slice through the noise's third dimension.
int levelAt(double x, double y, int octaves, unsigned seed, int channel)
{
    const double slice = (seed >> 8 & 0xFFFF) / 256.0 + 17.3 * channel;
    double sum = 0;
    for (int octave = 0, frequency = 1; octave < octaves; ++octave, frequency *= 2)
        sum += stb_perlin_noise3_seed(static_cast<float>(x * frequency), static_cast<float>(y * frequency),
                                      static_cast<float>(slice), 0, 0, 0, static_cast<int>((seed + octave) & 0xFF)) /
               frequency;
    return toInt<std::uint8_t>(128 + 128 * sum);
}

} // namespace

Picture fractalNoise(int width, int height, double baseX, double baseY, int octaves, int seed)
{
    baseX = usableBase(baseX);
    baseY = usableBase(baseY);
    octaves = std::clamp(octaves, 0, MAX_OCTAVES);
    // No grid cell need be larger than the picture, which also keeps the cells' corners within reach of an int.
    const int finest = toInt(std::ldexp(std::min(baseX, baseY), 1 - octaves) / POINTS_PER_FEATURE);
    const int step = std::clamp(finest, 1, std::max({width, height, 1}));
    const int columns = width / step + 2;

    // One row of the grid, stretched to the picture's width, in fixed point.
    const auto gridRow = [&](int row) {
        std::vector<int> points(columns * COLOURS), line(width * 4, 255 * FIXED_ONE);
        for (int column = 0; column < columns; ++column)
            for (int channel = 0; channel < COLOURS; ++channel)
                points[column * COLOURS + channel] =
                    levelAt(column * step / baseX, row * step / baseY, octaves, static_cast<unsigned>(seed), channel);
        for (int x = 0; x < width; ++x) {
            const int* left = &points[x / step * COLOURS];
            const int share = x % step * FIXED_ONE / step;
            for (int channel = 0; channel < COLOURS; ++channel)
                line[x * 4 + channel] = left[channel] * (FIXED_ONE - share) + left[channel + COLOURS] * share;
        }
        return line;
    };

    Pixels pixels{width, height, Bytes(static_cast<std::size_t>(width) * height * 4)};
    std::uint8_t* out = pixels.rgba.data();
    std::vector<int> above, below = gridRow(0);
    for (int y = 0; y < height; ++y) {
        if (y % step == 0)
            above = std::exchange(below, gridRow(y / step + 1));
        const int share = y % step * FIXED_ONE / step;
        const int *top = above.data(), *bottom = below.data();
        for (int i = 0; i < width * 4; ++i)
            *out++ = static_cast<std::uint8_t>((top[i] * (FIXED_ONE - share) + bottom[i] * share) >> 16);
    }
    return Picture(std::move(pixels));
}

} // namespace glimmora
