/*
 * Turns the tree of display objects into one flat list of items in pixels, walking it depth first
 * from the stage. Each object passes through recordObject, recordMasked, recordFiltered and
 * recordContent, which settle its colour, mask, filters and own drawing, and the last starts again
 * with each visible child. A Placement carries matrix, colour and clip downwards. Where a mask or
 * filter needs a picture of its own, the items go into a Layer, which then enters the outer list
 * as a single item. The walk reads density_, so record sets it first.
 */
#include "runtime/compositor/Recorder.h"

#include "runtime/compositor/FilterReach.h"
#include "runtime/display/Stage.h"

namespace glimmora {
namespace {

/// A clear rim round a layer, so that whatever is read from beyond its edge is clear too.
constexpr double RIM = 1;

/// Adds a layer that holds `extent` and shows where that lies within the clip.
void addLayer(Layer layer, const Rect& extent, const Placement& placement, DrawList& list)
{
    const Rect area = extent.intersected(placement.clip);
    if (area.empty())
        return;

    // Counted from its own corner, a layer stays the same while it moves by whole pixels.
    const Rect frame = extent.grown(RIM, RIM);
    // With an extent that starts at x 10, the frame starts at 9 and an item at 10 moves to 1, just
    // inside the rim.
    for (DrawList* items : {&layer.content, &layer.mask})
        for (DrawItem& item : *items)
            item.area = Matrix{}.translated(-frame.x, -frame.y).bounds(item.area);
    if (!layer.mapRevisions.empty())
        layer.objectCorner = layer.objectCorner - Point{frame.x, frame.y};
    layer.size = {frame.width, frame.height};
    // The matrix leads from the visible part into the layer. If the extent starts at 10 but the
    // clip at 30, it adds 30 - 9 = 21.
    list.push_back({area, Matrix{}.translated(area.x - frame.x, area.y - frame.y), placement.colour, std::move(layer)});
}

// One opaque item hides nothing within its area, so clipping to that area does the work of a mask
// without a layer.
bool isPlainRectangle(const DrawList& mask)
{
    return mask.size() == 1 && isOpaque(mask.front());
}

} // namespace

DrawList Recorder::record(const Stage& stage)
{
    const SurfaceSize size = stage.surfaceSize();
    const Rect surface{0, 0, static_cast<double>(size.pixelWidth), static_cast<double>(size.pixelHeight)};
    density_ = size.density;

    DrawList list;
    recordObject(stage, {Matrix{}.scaled(density_), {}, surface}, list);
    polygons_.endFrame();

    // Searches from the top for an opaque item that fills the surface. The base of a reverse
    // iterator lies one past its item, hence the step back: of A, B and C with B as the cover, B
    // and C remain.
    const auto cover = std::find_if(list.rbegin(), list.rend(),
                                    [&](const DrawItem& item) { return item.area == surface && isOpaque(item); });
    if (cover != list.rend())
        list.erase(list.begin(), std::prev(cover.base()));
    return list;
}

void Recorder::recordObject(const DisplayObject& object, Placement placement, DrawList& list)
{
    ColorTransform fade;
    fade.multiplier[3] = std::min(object.alpha(), 1.0);
    // The object's own transform comes first, then its alpha, then what it inherits. Placement is
    // a copy here, so siblings are not affected.
    placement.colour = object.colorTransform().then(fade).then(placement.colour);
    if (isTransparent(placement.colour))
        return;
    if (object.mask() && !placement.inMask)
        recordMasked(object, placement, list);
    else
        recordFiltered(object, placement, list);
}

void Recorder::recordMasked(const DisplayObject& object, const Placement& placement, DrawList& list)
{
    Layer layer;
    // The mask has its own matrix and starts from a neutral colour, so the object's fading does
    // not weaken it. Masks within a mask are ignored.
    recordObject(*object.mask(), {object.maskMatrix().scaled(density_), {}, placement.clip, true}, layer.mask);
    const Rect window = extentOf(layer.mask);
    if (window.empty())
        return;
    if (isPlainRectangle(layer.mask)) {
        recordFiltered(object, {placement.toPixels, placement.colour, window}, list);
        return;
    }

    // The content stays uncoloured because addLayer colours the layer as a whole. Doing both would
    // turn an alpha of 0.5 into 0.25.
    recordFiltered(object, {placement.toPixels, {}, window}, layer.content);
    if (const Rect extent = extentOf(layer.content); !extent.empty())
        addLayer(std::move(layer), extent, placement, list);
}

void Recorder::recordFiltered(const DisplayObject& object, const Placement& placement, DrawList& list)
{
    Layer layer{.density = density_};
    Point reach;
    for (const Filter& filter : object.filters()) {
        if (!hasEffect(filter, density_))
            continue;
        layer.filters.push_back(filter);
        reach = reach + reachOf(filter, density_);
        if (const auto* displacement = std::get_if<DisplacementMapFilter>(&filter))
            layer.mapRevisions.push_back(displacement->map->revision());
    }
    if (layer.filters.empty()) {
        recordContent(object, placement, list);
        return;
    }

    // What lies just outside the clip may be spread into it.
    const Rect relevant = placement.clip.grown(reach.x, reach.y);
    recordContent(object, {placement.toPixels, {}, relevant, placement.inMask}, layer.content);
    if (layer.content.empty())
        return;
    if (!layer.mapRevisions.empty()) {
        const Rect bounds = placement.toPixels.bounds(object.localBounds());
        layer.objectCorner = {roundHalfUp(bounds.x), roundHalfUp(bounds.y)};
    }
    const Rect extent = extentOf(layer.content).grown(reach.x, reach.y).intersected(relevant);
    addLayer(std::move(layer), extent, placement, list);
}

void Recorder::recordContent(const DisplayObject& object, const Placement& placement, DrawList& list)
{
    ListPainter painter(list, placement, polygons_);
    object.paint(painter);

    const Sprite* sprite = object.asSprite();
    if (!sprite)
        return;
    // Masks are left out here because recordMasked draws them for the objects that they cut. A
    // hidden child takes its whole subtree with it.
    for (const auto& child : sprite->children())
        if (child->visible() && !child->isMask())
            recordObject(*child,
                         {child->matrix().then(placement.toPixels), placement.colour, placement.clip, placement.inMask},
                         list);
}

} // namespace glimmora
