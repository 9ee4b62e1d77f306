/*
 * Turns figures, pictures and GPU drawings into items of the draw list. Each is placed in pixels
 * by the ancestors' matrix, then either laid on the pixel grid, where it stays sharp, or given a
 * fringe for its smooth edge. All but polygons that fail their own checks end in one step that
 * clips the item and stores the matrix from its pixels back to its source. The list, the placement
 * and the polygon cache are held by reference and must outlive the painter.
 */
#include "runtime/compositor/ListPainter.h"

#include "runtime/compositor/PixelGrid.h"
#include "runtime/display/GpuDrawing.h"

namespace glimmora {
namespace {

/// How far, in pixels, a smooth edge reaches beyond its outline.
constexpr double FRINGE = 0.5;
/// Interpolation alone uses every pixel of a picture that is shrunk by no more than this.
constexpr double MAX_SHRINK_WITHOUT_MIPMAPS = 2.001;
/// Level and plumb lines up to this many pixels thick are laid on the grid; their round ends would not show.
constexpr double HAIRLINE = 2.5;

bool isWhole(double number)
{
    // The lower bound keeps 0 from counting as whole.
    return number > 0.5 && std::abs(number - std::round(number)) < 1e-6;
}

} // namespace

bool isTransparent(const ColorTransform& colour)
{
    // True below half a step of 255. The comparison is negated so that an alpha that is not a
    // number counts as transparent too.
    return !(std::max(colour.multiplier[3], 0.0) * 255 + colour.offset[3] >= 0.5);
}

double ListPainter::pixelScale() const
{
    const Point scales = scalesOf(placement_.toPixels);
    return std::max(scales.x, scales.y);
}

void ListPainter::drawGraphics(const Graphics& graphics)
{
    for (const Graphics::Figure& figure : graphics.figures()) {
        ColorTransform own = ColorTransform::tint(figure.colour);
        own.multiplier[3] = placement_.inMask ? 1 : std::min(figure.alpha, 1.0);
        const ColorTransform colour = own.then(placement_.colour);
        // Both are tested: a figure that is clear by itself stays unseen even if an ancestor's
        // offset would give it some alpha.
        if (!isTransparent(own) && !isTransparent(colour))
            std::visit([&](const auto& outline) { fill(outline, colour); }, figure.outline);
    }
}

void ListPainter::fill(const Graphics::Box& box, const ColorTransform& colour)
{
    fillBox(box, placement_.toPixels, colour);
}

void ListPainter::fillBox(const Graphics::Box& box, const Matrix& toPixels, ColorTransform colour)
{
    const Rect bounds = toPixels.bounds(box.rect);
    // Negated so that sizes that are not numbers are turned away with the empty ones.
    if (!(box.rect.width > 0 && box.rect.height > 0 && bounds.width > 0 && bounds.height > 0))
        return;
    if (box.cornerRadius <= 0 && isUpright(toPixels)) {
        // What is thinner than a pixel fills one faintly.
        colour.multiplier[3] *= std::min(bounds.width, 1.0) * std::min(bounds.height, 1.0);
        // A box 0.25 pixels wide and 10 high becomes a column one pixel wide at a quarter of its
        // alpha.
        add(nearestPixels(bounds), {}, colour, FlatFill{});
        return;
    }
    // The source's origin is the middle of the box, so the matrix first moves that origin to the
    // box's centre.
    const Point centre = box.rect.centre();
    add(bounds.grown(FRINGE, FRINGE), Matrix{}.translated(centre.x, centre.y).then(toPixels), colour,
        BoxFill{{box.rect.width / 2, box.rect.height / 2}, std::max(box.cornerRadius, 0.0)});
}

void ListPainter::fill(const Graphics::Line& line, const ColorTransform& colour)
{
    const double radius = line.thickness / 2;
    // Each stretch is a box of its own, lying along x from its first point and grown by the radius
    // on all sides. Two equal points thus leave a dot, while a single point draws nothing.
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        const Point from = line.points[i - 1], along = line.points[i] - from;
        const Matrix toPixels =
            Matrix{}.rotated(std::atan2(along.y, along.x)).translated(from.x, from.y).then(placement_.toPixels);
        // At 2 pixels to the unit, a thickness of 1 makes 2 pixels and may be laid on the grid; a
        // thickness of 2 makes 4 and keeps its round ends.
        const bool crisp = isUpright(toPixels) && line.thickness * pixelScale() <= HAIRLINE;
        fillBox({Rect{0, 0, along.length(), 0}.grown(radius, radius), crisp ? 0 : radius}, toPixels, colour);
    }
}

void ListPainter::fill(const Graphics::Polygon& polygon, const ColorTransform& colour)
{
    PlacedPolygon placed;
    Rect bounds;
    for (const Point corner : polygon.corners) {
        const Point pixel = placed.corners.emplace_back(placement_.toPixels.apply(corner));
        // The sum is finite only if both coordinates are, so one bad corner drops the whole
        // polygon.
        if (!std::isfinite(pixel.x + pixel.y))
            return;
        bounds = bounds.united(Rect{pixel.x, pixel.y}.grown(FRINGE, FRINGE));
    }
    // Clipped before rasterising, so the picture is never larger than what can be seen.
    const Rect area = touchedPixels(bounds).intersected(placement_.clip);
    if (area.empty() || placed.corners.size() < 3)
        return;

    // Corners counted from the area's own corner make equal keys for a polygon that has moved by
    // whole pixels, so the cache can find its picture again.
    for (Point& corner : placed.corners)
        corner = corner - Point{area.x, area.y};
    placed.size = {area.width, area.height};
    const auto picture = polygons_.get(placed, [&] { return rasterise(placed); });
    add(area, Matrix{}.translated(area.x, area.y), colour,
        PictureFill{picture, picture->revision(), Sampling::Filter::Nearest});
}

void ListPainter::drawPicture(const std::shared_ptr<const Picture>& picture, const Rect& area, bool smooth)
{
    Matrix toPixels = mapping(picture->rect(), area).then(placement_.toPixels);
    Rect bounds = toPixels.bounds(picture->rect());
    const Point scales = scalesOf(toPixels);
    // The axis that shrinks more decides: scales of 0.5 and 0.25 give 4.
    const double shrink = 1 / std::min(scales.x, scales.y);
    const bool crisp = !smooth && shrink <= 1;

    // A picture at its natural size is sharp only on the grid; any other moves more smoothly off it.
    const bool natural = isWhole(1 / scales.x) && isWhole(1 / scales.y);
    if (isUpright(toPixels) && (crisp || natural)) {
        // A natural size is kept and only the corner is rounded, while an enlarged picture may be
        // stretched slightly to end on whole pixels. The matrix has to follow the same change, or
        // the picture would not fill its area.
        const Rect snapped = natural ? Rect{roundHalfUp(bounds.x), roundHalfUp(bounds.y), bounds.width, bounds.height}
                                     : nearestPixels(bounds);
        toPixels = toPixels.then(mapping(bounds, snapped));
        bounds = snapped;
    } else {
        bounds = bounds.grown(FRINGE, FRINGE);
    }

    using Filter = Sampling::Filter;
    const Filter smoothing = shrink > MAX_SHRINK_WITHOUT_MIPMAPS ? Filter::Mipmaps : Filter::Linear;
    add(bounds, toPixels, placement_.colour,
        PictureFill{picture, picture->revision(), crisp ? Filter::Nearest : smoothing});
}

void ListPainter::drawGpu(GpuDrawing& drawing, const Rect& area)
{
    // A drawing at revision 0 adds no item.
    if (drawing.revision() == 0)
        return;
    Rect bounds = nearestPixels(placement_.toPixels.bounds(area));

    // The stage's size is rounded to whole units, so a view of that size may miss the surface's edge by a pixel.
    const Rect& clip = placement_.clip;
    const double slack = pixelScale();
    // Both far edges must lie within a unit of the clip's, so a view that ends well inside it
    // keeps its size.
    if (std::abs(bounds.right() - clip.right()) <= slack && std::abs(bounds.bottom() - clip.bottom()) <= slack)
        bounds = {bounds.x, bounds.y, clip.right() - bounds.x, clip.bottom() - bounds.y};
    // The negative height turns the picture over: v is 1 at the top of the area and 0 at the
    // bottom. The item holds a bare pointer, so the drawing must outlive the list.
    add(bounds, mapping({0, 1, 1, -1}, bounds), placement_.colour, GpuFill{&drawing, drawing.revision()});
}

void ListPainter::add(const Rect& bounds, const Matrix& toPixels, const ColorTransform& colour, DrawItem::Source source)
{
    const Rect area = touchedPixels(bounds).intersected(placement_.clip);
    const bool flat = std::holds_alternative<FlatFill>(source);
    // Shifting by the clipped corner keeps the source in place: if a picture at x = 8 is clipped
    // at 10, its item's first pixel shows what lies 2 pixels in. A flat fill has no coordinates to
    // look up, and any other source whose matrix has no inverse is left out.
    const std::optional<Matrix> toSource = flat ? Matrix{} : toPixels.translated(-area.x, -area.y).inverse();
    if (!area.empty() && toSource)
        list_.push_back({area, *toSource, colour, std::move(source)});
}

} // namespace glimmora
