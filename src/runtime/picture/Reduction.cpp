/*
 * Shrinks pictures by averaging. The area that each reduced pixel covers is split into one span of
 * weights per column and one per row, worked out once and multiplied together for each source
 * pixel. reducedToFit picks a whole factor and runs the same averaging with it as the step.
 */
#include "runtime/picture/Reduction.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace glimmora {
namespace {

constexpr std::size_t PIXEL_BYTES = 4;
/// Sums of fractional weights may fall a hair short of a whole level that they stand for.
constexpr double ROUNDING_SLACK = 1e-6;

/// The source pixels that one reduced pixel covers along one side, and by how much of each.
struct Span {
    int first = 0;
    std::vector<double> weights;
};

std::vector<Span> spansOf(int reduced, int source, double step)
{
    std::vector<Span> spans(static_cast<std::size_t>(reduced));
    for (int i = 0; i < reduced; ++i) {
        // With a step of 1.5 over 3 source pixels, the first span weighs 1 and 0.5, the second 0.5
        // and 1. Ends are cut at the source's edge.
        const double begin = std::min(i * step, double(source)), end = std::min((i + 1) * step, double(source));
        Span& span = spans[static_cast<std::size_t>(i)];
        span.first = std::min(static_cast<int>(begin), source - 1);
        for (int at = span.first; at < end || at == span.first; ++at)
            span.weights.push_back(std::max(0.0, std::min(end, at + 1.0) - std::max(begin, double(at))));
    }
    return spans;
}

std::uint8_t toLevel(double value)
{
    // Fractions are dropped, not rounded: 127.6 becomes 127, while 127.9999999 counts as 128.
    return static_cast<std::uint8_t>(std::clamp(std::floor(value + ROUNDING_SLACK), 0.0, 255.0));
}

} // namespace

int reductionFactor(int width, int height, int maxSide)
{
    // Dividing the longer side by the limit, rounded up, gives the factor. For 1000 × 600 and a
    // limit of 300 it is 4, and the sides become 250 and 150.
    return std::max(1, reducedSide(std::max(width, height), maxSide));
}

int reducedSide(int side, int factor)
{
    // Whole-number division rounded up; the factor must be positive.
    return (side + factor - 1) / factor;
}

Pixels reducedBySteps(const Pixels& source, int width, int height, double step)
{
    const std::vector<Span> columns = spansOf(width, source.width, step), rows = spansOf(height, source.height, step);
    Pixels reduced{width, height, Bytes(static_cast<std::size_t>(width) * height * PIXEL_BYTES)};
    std::uint8_t* out = reduced.rgba.data();
    for (const Span& row : rows)
        for (const Span& column : columns) {
            double red = 0, green = 0, blue = 0, alpha = 0, area = 0;
            for (std::size_t y = 0; y < row.weights.size(); ++y) {
                const std::uint8_t* pixel = &source.rgba[((row.first + y) * source.width + column.first) * PIXEL_BYTES];
                for (std::size_t x = 0; x < column.weights.size(); ++x, pixel += PIXEL_BYTES) {
                    const double weight = row.weights[y] * column.weights[x], opacity = weight * pixel[3];
                    red += pixel[0] * opacity;
                    green += pixel[1] * opacity;
                    blue += pixel[2] * opacity;
                    alpha += opacity;
                    area += weight;
                }
            }
            if (alpha > 0)
                out[0] = toLevel(red / alpha), out[1] = toLevel(green / alpha), out[2] = toLevel(blue / alpha);
            // Divides by the area really covered, so a pixel at the edge that reaches past the
            // source does not turn more transparent.
            out[3] = toLevel(alpha / area);
            out += PIXEL_BYTES;
        }
    return reduced;
}

Pixels reducedToFit(Pixels source, int maxSide)
{
    const int factor = reductionFactor(source.width, source.height, maxSide);
    // The parameter is moved out here, so a picture that fits already is not copied.
    if (factor == 1)
        return source;
    return reducedBySteps(source, reducedSide(source.width, factor), reducedSide(source.height, factor), factor);
}

} // namespace glimmora
