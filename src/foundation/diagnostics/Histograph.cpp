/*
 * Draws the red, green and blue level counts of a picture as overlapping bars, one pixel column to
 * a level. The constructor sizes the plot and calls setData(), which repaints every pixel, so
 * another image needs no clearing first.
 */
#include "foundation/diagnostics/Histograph.h"

#include <algorithm>

namespace glimmora {

namespace {

constexpr int LEVELS = std::tuple_size_v<Picture::Histogram>;

struct Plot {
    Picture::Histogram counts;
    Rgb colour;
};

} // namespace

Histograph::Histograph(const Picture& image, int height, bool omitExtremes)
    : Picture(LEVELS, height, OPAQUE | BLACK), omitExtremes_(omitExtremes)
{
    setData(image);
}

void Histograph::setData(const Picture& image)
{
    const std::array plots{Plot{image.histogram(Channel::Red), 0xFF0000},
                           Plot{image.histogram(Channel::Green), 0x00FF00},
                           Plot{image.histogram(Channel::Blue), 0x0000FF}};
    // The end levels are left out of the scale only. Their bars are still drawn, cut off at the
    // top where they exceed it.
    const int margin = omitExtremes_ ? 1 : 0;
    double largest = 0;
    for (const Plot& plot : plots)
        largest =
            std::max<double>(largest, *std::max_element(plot.counts.begin() + margin, plot.counts.end() - margin));

    // With a height of 100 and a largest count of 50, a count of 25 lights rows 0 to 50.
    for (int column = 0; column < LEVELS; ++column) {
        for (int row = 0; row < height(); ++row) {
            std::uint32_t colour = OPAQUE;
            // Where the largest count is 0, any other makes a bar without end, and 0 makes NaN and so no bar at all.
            for (const Plot& plot : plots)
                colour |= plot.counts[static_cast<std::size_t>(column)] / largest * height() >= row ? plot.colour : 0;
            setPixel(column, height() - 1 - row, colour);
        }
    }
}

} // namespace glimmora
