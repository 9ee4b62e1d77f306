/*
 * Takes a layer's sheet through its filters in order, each reading one sheet and drawing on a
 * fresh one. Before each filter, the loop works out how far the ink will spread and whether a blur
 * is still to come, and the filter's own method relies on both. Blurs may hand on a sheet of fewer
 * texels per pixel; later filters read the scale from the sheet, so that areas can stay in the
 * layer's pixels throughout.
 */
#include "runtime/compositor/FilterChain.h"

#include "runtime/compositor/PixelGrid.h"

#include <glm/mat4x4.hpp>

namespace glimmora {
namespace {

/// A blur wider than this many texels is done on a copy of half the size.
constexpr double WIDEST_BLUR = 8;
// Unit 0 is taken by the sheet that a pass reads, which transfer binds.
constexpr int MAP_UNIT = 1;

glm::vec4 selecting(Channel channel)
{
    glm::vec4 weights(0);
    weights[static_cast<int>(channel)] = 1;
    return weights;
}

} // namespace

Sheet FilterChain::run(Sheet sheet)
{
    for (auto filter = layer_.filters.begin(); filter != layer_.filters.end(); ++filter) {
        const Point reach = reachOf(*filter, layer_.density);
        // Ink from 10 to 20 with a reach of 3 will cover 7 to 23, cut off at the layer's edges.
        spread_ = sheet.inked.grown(reach.x, reach.y).intersected({0, 0, layer_.size.x, layer_.size.y});
        blurFollows_ = std::any_of(filter + 1, layer_.filters.end(),
                                   [](const Filter& later) { return std::holds_alternative<BlurFilter>(later); });
        // Overwriting the sheet lets go of the filter's input, whose target the pool can then give
        // to a later pass.
        sheet = std::visit([&](const auto& kind) { return apply(kind, sheet); }, *filter);
    }
    return sheet;
}

Sheet FilterChain::apply(const BlurFilter& filter, const Sheet& source)
{
    return blurred(source, {filter.blurX, filter.blurY, filter.quality, layer_.density});
}

Sheet FilterChain::apply(const GlowFilter& filter, const Sheet& source)
{
    // The blur comes first because it switches programs itself. Its halo may be coarser than the
    // source; the pass below brings it back to the source's scale, and the source is then laid
    // over it on the same sheet.
    const Sheet halo = blurred(source, {filter.blurX, filter.blurY, filter.quality, layer_.density});
    ColorTransform colour = ColorTransform::tint(filter.colour);
    colour.multiplier[3] = filter.alpha;

    ShaderProgram& program = easel_.shaders.glow;
    program.use();
    program.set("colour", colourOfWhite(colour));
    program.set("strength", static_cast<float>(filter.strength));
    const Sheet result = pass(program, halo, source.scale, spread_);
    transfer(copying(), source, result, source.inked, OVER);
    return result;
}

Sheet FilterChain::apply(const ColorMatrixFilter& filter, const Sheet& source)
{
    glm::mat4 weights;
    glm::vec4 offset;
    auto value = filter.matrix.values.begin();
    // Each row of the matrix is four weights and an offset in steps of 1/255. The vector library
    // indexes by column first, so the weights are stored as column, then row.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            weights[column][row] = static_cast<float>(*value++);
        offset[row] = static_cast<float>(*value++ / 255);
    }

    ShaderProgram& program = easel_.shaders.colourMatrix;
    program.use();
    program.set("weights", weights);
    program.set("offset", offset);
    return pass(program, source, source.scale, spread_);
}

Sheet FilterChain::apply(const DisplacementMapFilter& filter, const Sheet& source)
{
    // An earlier blur may have left a coarse sheet. Unless another blur follows, the result goes
    // back to one texel per pixel, so that the map's detail is kept. The filter must have a map
    // here; hasEffect is false for one without.
    const double scale = blurFollows_ ? source.scale : 1;
    const Point corner = (layer_.objectCorner + filter.mapPoint * layer_.density) * scale;
    const Point size = Point{filter.map->rect().width, filter.map->rect().height} * (layer_.density * scale);
    const Matrix toMap = mapping({corner.x, corner.y, size.x, size.y}, {0, 0, 1, 1});
    easel_.bind(MAP_UNIT, filter.map, {Sampling::Filter::Linear, Sampling::Wrap::Mirror});

    ShaderProgram& program = easel_.shaders.displacement;
    program.use();
    program.setSampler("map", MAP_UNIT);
    program.set("toMap", glm::vec4(toMap.a, toMap.d, toMap.tx, toMap.ty));
    program.set("channelX", selecting(filter.componentX));
    program.set("channelY", selecting(filter.componentY));
    // The shift is given in the source's texture coordinates: 30 units at density 2 on a sheet of
    // scale 1 and 256 texels across make 60 / 256.
    program.set("scale", toVector(source.toTexture().apply(Point{filter.scaleX, filter.scaleY} * layer_.density)));
    return pass(program, source, scale, spread_);
}

Sheet FilterChain::blurred(Sheet sheet, const PixelBlur& blur)
{
    // The narrower axis decides, so that halving never costs it more than the blur would hide. A
    // blur of 40 by 20 pixels at scale 1 is halved twice, leaving widths of 10 and 5 texels.
    while (std::min(blur.size.x, blur.size.y) * sheet.scale > WIDEST_BLUR)
        sheet = pass(copying(), sheet, sheet.scale / 2, sheet.inked);

    ShaderProgram& program = easel_.shaders.blur;
    // Chosen only after the halving, since copying puts another program in use.
    program.use();
    for (int round = 0; round < blur.passes; ++round)
        for (const Point axis : {Point{1, 0}, Point{0, 1}}) {
            // The axis is 1 in one direction and 0 in the other, so this picks that direction's
            // size. A width of one texel or less would change nothing and is spared its pass.
            const double width = (blur.size.x * axis.x + blur.size.y * axis.y) * sheet.scale;
            if (width <= 1)
                continue;
            program.set("width", static_cast<float>(width));
            program.set("texel", glm::vec2(axis.x / sheet.target->width(), axis.y / sheet.target->height()));
            sheet = pass(program, sheet, sheet.scale, spread_);
        }
    return sheet;
}

ShaderProgram& FilterChain::copying()
{
    ShaderProgram& program = easel_.shaders.faded;
    program.use();
    program.set("alpha", 1.f);
    return program;
}

Sheet FilterChain::pass(ShaderProgram& program, const Sheet& source, double scale, const Rect& inked)
{
    // The source still holds its target, so the pool cannot hand out the same one to be read and
    // written at once.
    const Sheet result = easel_.beginSheet(layer_.size, scale, inked);
    transfer(program, source, result, inked, {});
    return result;
}

void FilterChain::transfer(ShaderProgram& program, const Sheet& from, const Sheet& to, const Rect& area, Blend blend)
{
    // Expects the program to be in use and the receiving sheet to be the present target. The
    // matrix goes from its texels to the layer's pixels and on to the other's texture: at scale
    // 0.5, texel 10 is pixel 20.
    const Rect texels = touchedPixels(Matrix{}.scaled(to.scale).bounds(area));
    from.target->bind(0);
    easel_.fill(program, texels, Matrix{}.translated(texels.x, texels.y).scaled(1 / to.scale).then(from.toTexture()),
                blend);
    ++gpu().counters.filterPasses;
    gpu().counters.filterPixels += toInt<std::int64_t>(texels.width * texels.height);
}

} // namespace glimmora
