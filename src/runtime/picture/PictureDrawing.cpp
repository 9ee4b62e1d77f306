/*
 * Draws one picture onto another by walking the target's pixels and taking each centre back into
 * the source through the inverse transform. Centres that miss the source are skipped. The rest are
 * sampled, either as the nearest pixel or as a mean of bilinear samples, and blend() then applies
 * the colour transform and lays the result over the target.
 */
#include "runtime/picture/Picture.h"

#include <algorithm>

namespace glimmora {
namespace {

/// Red, green, blue and alpha, in levels.
using Sample = std::array<double, 4>;
constexpr std::size_t ALPHA = 3;
constexpr int MAX_SAMPLES_PER_AXIS = 8;

/// The pixel, or the nearest one on the edge.
Sample pixelAt(const Pixels& source, double x, double y)
{
    // Bilinear sampling asks for neighbours at -1 or at the width when it nears an edge, so both
    // indexes are clamped.
    const std::size_t column = std::clamp(toInt(x), 0, source.width - 1);
    const std::size_t row = std::clamp(toInt(y), 0, source.height - 1);
    const std::uint8_t* p = &source.rgba[(row * source.width + column) * 4];
    return {1.0 * p[0], 1.0 * p[1], 1.0 * p[2], 1.0 * p[3]};
}

/// A weighted mean in which transparent pixels lend no colour.
class Mean {
public:
    void add(const Sample& sample, double weight)
    {
        // Colours are weighted by alpha as well. Opaque red and a clear pixel at 0.5 each give red
        // 255 with alpha 127.5, not a darker red.
        for (std::size_t i = 0; i < ALPHA; ++i)
            sum_[i] += sample[i] * sample[ALPHA] * weight;
        sum_[ALPHA] += sample[ALPHA] * weight;
    }

    Sample result() const
    {
        // Alpha needs no division because the weights passed in add up to 1.
        const double alpha = sum_[ALPHA];
        return alpha > 0 ? Sample{sum_[0] / alpha, sum_[1] / alpha, sum_[2] / alpha, alpha} : Sample{};
    }

private:
    Sample sum_{};
};

/// The mean of `count` × `count` bilinear samples, spread over the target pixel whose corner is given.
Sample smoothSample(const Pixels& source, const Matrix& toSource, Point corner, int count)
{
    Mean mean;
    const double share = 1.0 / (count * count);
    for (int i = 0; i < count * count; ++i) {
        const int column = i % count, row = i / count;
        // Pixel centres lie at halves, so 0.5 is taken off to make whole numbers mean centres.
        // Unscaled, target pixel 3 lands on 3.0 and takes source pixel 3 alone.
        const Point at = toSource.apply(corner + Point{column + 0.5, row + 0.5} * (1.0 / count)) - Point{0.5, 0.5};
        const double left = std::floor(at.x), top = std::floor(at.y);
        const double across = at.x - left, down = at.y - top;
        mean.add(pixelAt(source, left, top), share * (1 - across) * (1 - down));
        mean.add(pixelAt(source, left + 1, top), share * across * (1 - down));
        mean.add(pixelAt(source, left, top + 1), share * (1 - across) * down);
        mean.add(pixelAt(source, left + 1, top + 1), share * across * down);
    }
    return mean.result();
}

void blend(std::uint8_t* target, Sample source, const DrawOptions& options)
{
    const ColorTransform& transform = options.colorTransform;
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = std::clamp(source[i] * transform.multiplier[i] + transform.offset[i], 0.0, 255.0);

    const double over = source[ALPHA] / 255;
    const double under = target[ALPHA] / 255.0 * (1 - over);
    // Leaving here keeps the divisor below above zero, even where the target is clear too.
    if (!(over > 0))
        return;
    for (std::size_t i = 0; i < ALPHA; ++i) {
        // Source 200 at half opacity over an opaque 100 gives 150. With multiply, the 200 first
        // becomes 200 * 100 / 255, about 78.
        const double colour = options.multiply ? source[i] * target[i] / 255 : source[i];
        target[i] = toInt<std::uint8_t>((colour * over + target[i] * under) / (over + under) + 0.5);
    }
    target[ALPHA] = toInt<std::uint8_t>((over + under) * 255 + 0.5);
}

} // namespace

void Picture::draw(const Picture& source, const Matrix& transform, const DrawOptions& options)
{
    const std::optional<Matrix> toSource = transform.inverse();
    if (!toSource)
        return;

    // The longer of the source steps that one target pixel makes along x and y. At a quarter of
    // the size it is 4, which gives 4 × 4 samples; enlarging gives one.
    const double shrink = std::max(std::hypot(toSource->a, toSource->b), std::hypot(toSource->c, toSource->d));
    const int samples = std::clamp(toInt(roundHalfUp(shrink)), 1, MAX_SAMPLES_PER_AXIS);
    const Rect inside = source.rect();
    const Rect area = rect().intersected(transform.bounds(inside));
    for (int y = toInt(area.y); y < std::min<double>(area.bottom(), height()); ++y) {
        for (int x = toInt(area.x); x < std::min<double>(area.right(), width()); ++x) {
            const Point at = toSource->apply({x + 0.5, y + 0.5});
            if (!inside.contains(at))
                continue;
            blend(&pixels_.rgba[(static_cast<std::size_t>(y) * width() + x) * 4],
                  options.smooth ? smoothSample(source.pixels_, *toSource, {1.0 * x, 1.0 * y}, samples)
                                 : pixelAt(source.pixels_, at.x, at.y),
                  options);
        }
    }
    revision_ = 0;
}

} // namespace glimmora
