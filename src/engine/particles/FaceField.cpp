/*
 * Turns a colour picture and a depth map into the records of a particle field. Both are scaled to
 * cells first, and each cell in front of the ground, margins aside, gives one record: its place,
 * depth, two normals and colour. The two are read at the same x and y within the scaled colour
 * picture's size, so the pictures should match in size.
 */
#include "engine/particles/FaceField.h"

#include "engine/particles/NormalBitmap.h"
#include "foundation/diagnostics/Trace.h"

namespace glimmora {
namespace {

constexpr int FURTHEST = 255;
/// From this depth on, a cell belongs to the ground behind the face.
constexpr int GROUND = 254;
/// Cells at each edge that are left out.
constexpr int MARGIN = 2;

Picture scaled(const Picture& source, double scale, bool flipped)
{
    const auto side = [scale](int pixels) { return std::max(toInt(pixels * scale), 1); };
    Picture result(side(source.width()), side(source.height()));
    // Flipping takes y to the result's height - scale * y: with a source 100 high and a scale of
    // 0.5, the top edge goes to 50 and the bottom edge to 0.
    result.draw(source,
                flipped ? Matrix{}.scaled(scale, -scale).translated(0, result.height()) : Matrix{}.scaled(scale));
    return result;
}

std::uint8_t toByte(int value)
{
    return static_cast<std::uint8_t>(value);
}

} // namespace

FieldFrame faceField(const Picture& colour, const Picture& depth, double scale)
{
    const int longest = std::max(colour.width(), colour.height());
    // A record holds x and y in one byte each, so the sides of the grid have to stay small.
    if (toInt(longest * scale) > FieldFrame::MAX_SIDE)
        scale = static_cast<double>(FieldFrame::MAX_SIDE) / longest;

    const Picture colours = scaled(colour, scale, true), depths = scaled(depth, scale, false);
    dtrace(colours.width(), colours.height());

    const NormalBitmap normals(depths);
    FieldFrame frame{{0, colours.width(), 0, colours.height(), 0, FURTHEST}, {}};
    // With a height of 5 only row 2 is used; 4 or fewer leave no records.
    for (int y = MARGIN; y < colours.height() - MARGIN; ++y)
        for (int x = MARGIN; x < colours.width() - MARGIN; ++x) {
            // Blue 255 gives 0, the nearest. Blue 0 and 1 give 255 and 254 and are dropped as
            // ground, while blue 2 gives 253 and stays.
            const int z = FURTHEST - level(depths.pixel(x, y), Channel::Blue);
            if (z >= GROUND)
                continue;
            const std::uint32_t argb = colours.pixel(x, y);
            frame.records.push_back({toByte(x), toByte(y), toByte(z), toByte(normals.getHNormal(x, y)),
                                     toByte(normals.getVNormal(x, y)), toByte(level(argb, Channel::Red)),
                                     toByte(level(argb, Channel::Green)), toByte(level(argb, Channel::Blue))});
        }
    return frame;
}

} // namespace glimmora
