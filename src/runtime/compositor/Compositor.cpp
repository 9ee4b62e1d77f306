/*
 * Records the stage as a list of items and redraws only if that list differs from the one on show.
 * Layers and GPU drawings are first rendered into targets of their own, then the items are painted
 * onto the surface in list order. The preparing pass fills `sheets_` and `drawings_`, and the
 * `draw` overloads look their textures up there. Both maps are keyed by address, so the list must
 * stay where it is until the surface is finished.
 */
#include "runtime/compositor/Compositor.h"

#include "runtime/compositor/FilterChain.h"
#include "runtime/compositor/PixelGrid.h"
#include "runtime/display/DrawingPause.h"
#include "runtime/display/GpuDrawing.h"
#include "runtime/display/Stage.h"

#include <glm/vec2.hpp>

namespace glimmora {
namespace {

// Keeps what is already in the target, scaled by the alpha of what is drawn: 0.8 under a mask
// alpha of 0.5 becomes 0.4.
constexpr Blend MASKING{BlendFactor::Zero, BlendFactor::SourceAlpha};
constexpr Rect UNIT_SQUARE{0, 0, 1, 1};

/// Whether the area reaches beyond the texture, whose edges then need smoothing.
bool showsEdges(const Rect& area, const Matrix& toTexture)
{
    constexpr double TOLERANCE = 1e-6;
    // The matrix starts from the area's own corner, so the area's x and y are left out. The
    // texture spans 0 to 1: an edge at 1.0000001 is taken for rounding, one at 1.01 reaches
    // beyond.
    const Rect read = toTexture.bounds({0, 0, area.width, area.height});
    return std::min(read.x, read.y) < -TOLERANCE || std::max(read.right(), read.bottom()) > 1 + TOLERANCE;
}

bool onlyFades(const ColorTransform& colour)
{
    // Rebuilds a transform from the alpha multiplier alone and compares, so any tint or offset
    // fails the test. Multipliers of 1, 1, 1, 0.5 without offsets pass.
    return colour.multiplier[3] <= 1 && colour == ColorTransform{{1, 1, 1, colour.multiplier[3]}};
}

void setColourTransform(ShaderProgram& program, const ColorTransform& colour)
{
    program.set("multiplier", toVector(colour.multiplier));
    // Offsets count in 255ths: 51 reaches the shader as 0.2.
    program.set("offset", toVector(colour.offset, 1.0 / 255));
}

Rect wholeOf(const SurfaceSize& size)
{
    return {0, 0, static_cast<double>(size.pixelWidth), static_cast<double>(size.pixelHeight)};
}

/// The drawing that the item shows unchanged, pixel for pixel, from the surface's corner, if it does.
GpuDrawing* wholeDrawing(const DrawItem& item)
{
    const auto* fill = std::get_if<GpuFill>(&item.source);
    if (!fill || item.colour != ColorTransform{})
        return nullptr;
    const GpuDrawing& drawing = *fill->drawing;
    const Rect whole{0, 0, static_cast<double>(drawing.pixelWidth()), static_cast<double>(drawing.pixelHeight())};
    // The expected mapping is upside down: the item's top row reads the drawing at 1 and its
    // bottom edge at 0. The comparison is exact, so a shift by half a pixel already rules the item
    // out.
    return item.area == whole && item.toSource == mapping({0, 1, 1, -1}, whole).inverse() ? fill->drawing : nullptr;
}

} // namespace

bool Compositor::draw(const Stage& stage)
{
    const SurfaceSize size = stage.surfaceSize();
    // A pause holds back drawing only while a picture is on show. After `invalidate` the frame is
    // drawn in spite of it.
    if (!gpu().ready() || size.pixelWidth < 1 || size.pixelHeight < 1 || (DrawingPause::singleton && shown_))
        return false;

    DrawList items = recorder_.record(stage);
    // An empty `shown_` differs from every list, even an empty one, so a lost picture is always
    // redrawn.
    const bool changed = items != shown_;
    if (changed) {
        GpuDrawing* onSurface = surfaceDrawing(items, size);
        prepareLayers(items, onSurface ? &items.front() : nullptr);
        drawSurface(items, size, onSurface);
        sheets_.clear();
        drawings_.clear();
        layers_.endFrame();
        // Moved only now, after the maps that point into the list have been cleared.
        shown_ = std::move(items);
    }
    easel_.tidy();
    return changed;
}

/// `onSurface` is the first item's drawing, if it is to be drawn straight onto the surface.
void Compositor::drawSurface(const DrawList& items, const SurfaceSize& size, GpuDrawing* onSurface)
{
    easel_.beginSurface(size);
    auto item = items.begin();
    if (onSurface) {
        onSurface->drawOnSurface();
        // Set up again for the remaining items, because the drawing has done its own GPU work in
        // between.
        easel_.beginSurface(size);
        ++item;
    } else if (item == items.end() || item->area != wholeOf(size) || !isOpaque(*item)) {
        // Needed unless the first item hides the whole surface. An empty list is tested for first,
        // so that no item is read from it.
        gpu().clear();
    }
    for (; item != items.end(); ++item)
        drawItem(*item);
}

/// The drawing that is best drawn straight onto the surface: the first item, if it covers all of it unchanged.
GpuDrawing* Compositor::surfaceDrawing(const DrawList& items, const SurfaceSize& size)
{
    if (items.empty() || items.front().area != wholeOf(size))
        return nullptr;
    return wholeDrawing(items.front());
}

/// Draws the layers that have changed, innermost first, and the drawings that are shown from a target, so that no
/// drawing is interrupted by another. `onSurface` is left for the surface.
void Compositor::prepareLayers(const DrawList& items, const DrawItem* onSurface)
{
    for (const DrawItem& item : items)
        if (const auto* layer = std::get_if<Layer>(&item.source)) {
            // Content and mask are visited even if the layer itself turns out to be cached, so the
            // layers nested in it are asked for in every changed frame.
            prepareLayers(layer->content);
            prepareLayers(layer->mask);
            sheets_[layer] = layers_.get(*layer, [&] { return drawLayer(*layer); });
        } else if (const auto* fill = std::get_if<GpuFill>(&item.source); fill && &item != onSurface) {
            drawings_.try_emplace(fill->drawing, &fill->drawing->inTarget());
        }
}

Sheet Compositor::drawLayer(const Layer& layer)
{
    // Filters run before the mask is applied, so the mask also cuts what they add, such as a
    // blur's soft edge.
    const Sheet sheet = FilterChain(easel_, layer).run(drawSheet(layer.content, layer.size));
    if (!layer.mask.empty()) {
        const Sheet mask = drawSheet(layer.mask, layer.size);
        // Drawing the mask has moved the easel to another sheet, so it must return to this one
        // before filling.
        easel_.resume(sheet);
        mask.target->bind(0);
        ShaderProgram& program = easel_.shaders.faded;
        program.use();
        program.set("alpha", 1.f);
        easel_.fill(program, {0, 0, layer.size.x, layer.size.y}, mask.toTexture(), MASKING);
    }
    return sheet;
}

Sheet Compositor::drawSheet(const DrawList& items, Point size)
{
    const Sheet sheet = easel_.beginSheet(size, 1, extentOf(items));
    for (const DrawItem& item : items)
        drawItem(item);
    return sheet;
}

void Compositor::drawItem(const DrawItem& item)
{
    // The type held in the source picks the overload, so a new kind of source needs its own.
    std::visit([&](const auto& source) { draw(source, item); }, item.source);
}

void Compositor::draw(const FlatFill&, const DrawItem& item)
{
    ShaderProgram& program = easel_.shaders.flat;
    program.use();
    program.set("colour", colourOfWhite(item.colour));
    easel_.fill(program, item.area, item.toSource, isOpaque(item) ? Blend{} : OVER);
}

void Compositor::draw(const BoxFill& box, const DrawItem& item)
{
    ShaderProgram& program = easel_.shaders.box;
    program.use();
    program.set("colour", colourOfWhite(item.colour));
    program.set("halfSize", toVector(box.halfSize));
    program.set("radius", static_cast<float>(box.cornerRadius));
    // `toSource` leads from pixels to the box's units, so its inverse gives pixels to a unit: 2
    // where the box is shown at double size. A matrix without an inverse falls back on the default
    // one.
    program.set("scale", toVector(scalesOf(item.toSource.inverse().value_or(Matrix{}))));
    easel_.fill(program, item.area, item.toSource, OVER);
}

void Compositor::draw(const PictureFill& fill, const DrawItem& item)
{
    easel_.bind(0, fill.picture, {fill.filter});
    drawTexture(item, mapping(fill.picture->rect(), UNIT_SQUARE));
}

void Compositor::draw(const GpuFill& fill, const DrawItem& item)
{
    // `at` throws for a drawing that was not prepared. The one drawn straight onto the surface has
    // no entry on its own account, and drawSurface steps over its item.
    drawings_.at(fill.drawing)->bind(0);
    ShaderProgram& program = easel_.shaders.opaque;
    program.use();
    setColourTransform(program, item.colour);
    easel_.fill(program, item.area, item.toSource, isOpaque(item) ? Blend{} : OVER);
}

void Compositor::draw(const Layer& layer, const DrawItem& item)
{
    // Found by address, so this must be the very layer that prepareLayers visited, not a copy.
    const Sheet& sheet = sheets_.at(&layer);
    sheet.target->bind(0);
    drawTexture(item, sheet.toTexture());
}

void Compositor::drawTexture(const DrawItem& item, const Matrix& toTexture)
{
    const Matrix toSource = item.toSource.then(toTexture);
    // The simpler shader serves when only alpha changes and no edge shows. A tinted picture, or
    // one whose area reaches past its texture, takes the fuller one.
    const bool plain = onlyFades(item.colour) && !showsEdges(item.area, toSource);
    ShaderProgram& program = plain ? easel_.shaders.faded : easel_.shaders.picture;
    program.use();
    if (plain) {
        program.set("alpha", static_cast<float>(item.colour.multiplier[3]));
    } else {
        setColourTransform(program, item.colour);
        // The size in pixels at which the whole texture appears: if 200 pixels span it from 0 to
        // 1, the width is 200.
        program.set("size", toVector(scalesOf(toSource.inverse().value_or(Matrix{}))));
    }
    easel_.fill(program, item.area, toSource, OVER);
}

} // namespace glimmora
