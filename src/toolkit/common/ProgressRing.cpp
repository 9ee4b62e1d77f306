/*
 * Uncovers a coloured disc through a pie-shaped mask, under a smaller black disc that leaves a
 * ring. The mask is redrawn only when the clamped share changes.
 */
#include "toolkit/common/ProgressRing.h"

#include "toolkit/common/Look.h"

#include <algorithm>

namespace glimmora {
namespace {

constexpr int FEWEST_SIDES = 3;
constexpr double TWELVE_O_CLOCK = -PI / 2;

/// Clamped to 0..1, and 0 for NaN.
double asShare(double percentage)
{
    return percentage > 0 ? std::min(percentage, 1.0) : 0;
}

} // namespace

void drawPieMask(Graphics& graphics, double percentage, double radius, double x, double y, double rotation, int sides)
{
    // With two sides the cosine below would be about 0, and the reach without bound.
    sides = std::max(sides, FEWEST_SIDES);
    // Corners lie further out than the sides: for 3 sides the cosine is 0.5, so the reach is twice
    // the radius.
    const double reach = radius / std::cos(PI / sides);
    const auto cornerAt = [&](double share) {
        const double angle = rotation + 2 * PI * share;
        return Point{x + reach * std::cos(angle), y + reach * std::sin(angle)};
    };

    const double share = asShare(percentage);
    const int wholeSides = toInt(share * sides);
    std::vector<Point> corners{{x, y}};
    // Half a turn of 3 sides is 1.5 sides: the loop adds corners at shares 0 and 1/3, and the one
    // at 1/2 closes the sector.
    for (int i = 0; i <= wholeSides; ++i)
        corners.push_back(cornerAt(static_cast<double>(i) / sides));
    if (share * sides > wholeSides)
        corners.push_back(cornerAt(share));
    graphics.fillPolygon(std::move(corners), WHITE);
}

ProgressRing::ProgressRing(Sprite& container, const Size& size, Rgb colour)
    : outerCircle(addDisc(container, size.radius, size.radius, RING_GREY)),
      progressCircle(addDisc(container, size.radius, size.radius, colour)), circleMask(make<Shape>()),
      innerCircle(addDisc(container, size.radius, size.innerRadius, BLACK)),
      pieRadius_(std::max(size.pieRadius, size.radius + SOFT_GLOW.blurX))
{
    // The pie is drawn round its own origin, so the mask moves to the discs' centre.
    circleMask->setPosition(size.radius, size.radius);
    progressCircle->setGlow(SOFT_GLOW);
    progressCircle->setMask(circleMask);
}

void ProgressRing::setPercentage(double percentage)
{
    percentage_ = percentage;
    // Owners set it in every frame; an untouched mask saves redrawing the glow.
    if (const double share = asShare(percentage); std::exchange(tper_, share) != share)
        drawPieMask(circleMask->graphics().clear(), tper_, pieRadius_, 0, 0, TWELVE_O_CLOCK, FEWEST_SIDES);
}

} // namespace glimmora
