/*
 * Pairs the GPU's present target with the transform from its pixels to clip space, so that a fill
 * lands rightly on the surface or on a sheet. Starting the surface, starting a sheet or resuming
 * one switches both, and one of these must come before a fill. Targets return to the pool once
 * their sheets are gone, textures are found by their picture's address, and the tidying once a
 * frame drops what is no longer used.
 */
#include "runtime/compositor/Easel.h"

#include <glm/common.hpp>
#include <glm/mat3x3.hpp>

namespace glimmora {
namespace {

/// Sheets come in steps of this many pixels, so that a layer that swells and shrinks finds one again.
constexpr int SIZE_STEP = 64;
/// A free sheet serves for a layer of no less than this share of its pixels.
constexpr double LEAST_USE = 0.4;
constexpr int MAX_IDLE_FRAMES = 120;

int steppedUp(double pixels)
{
    // Rounds up to a multiple of the step: 64 stays 64, but 65 becomes 128.
    return toInt(std::ceil(pixels / SIZE_STEP) * SIZE_STEP);
}

double pixelsOf(const RenderTarget& target)
{
    return static_cast<double>(target.width()) * target.height();
}

} // namespace

void Easel::beginSurface(const SurfaceSize& size)
{
    gpu().drawToSurface();
    // Pixels count downwards and clip space upwards, hence the negative y. Sheets are not flipped,
    // so their row 0 lies at v = 0, as toTexture expects.
    toClip_ = {2.0 / size.pixelWidth, -2.0 / size.pixelHeight, -1, 1};
}

Sheet Easel::beginSheet(Point size, double scale, const Rect& inked)
{
    // One more texel keeps the rim clear however coarse the sheet is.
    const Sheet sheet{take(steppedUp(size.x * scale + 1), steppedUp(size.y * scale + 1)), scale, inked};
    resume(sheet);
    // A pooled target still holds its last picture. This clears the target that resume has just
    // set, so it has to follow it.
    gpu().clear(BLACK, 0);
    return sheet;
}

void Easel::resume(const Sheet& sheet)
{
    gpu().drawTo(*sheet.target);
    toClip_ = {2.0 / sheet.target->width(), 2.0 / sheet.target->height(), -1, -1};
}

std::shared_ptr<RenderTarget> Easel::take(int width, int height)
{
    Pooled* best = nullptr;
    for (Pooled& pooled : pool_) {
        const RenderTarget& target = *pooled.target;
        const bool fits = target.width() >= width && target.height() >= height &&
                          pixelsOf(target) * LEAST_USE <= static_cast<double>(width) * height;
        // A count of 1 means that only the pool holds the target. The smallest that fits wins and
        // leaves larger ones for larger layers.
        if (pooled.target.use_count() == 1 && fits && (!best || pixelsOf(target) < pixelsOf(*best->target)))
            best = &pooled;
    }
    if (!best) {
        pool_.push_back({std::make_shared<RenderTarget>()});
        best = &pool_.back();
        best->target->resize(width, height);
    }
    best->idleFrames = 0;
    return best->target;
}

void Easel::fill(ShaderProgram& program, const Rect& area, const Matrix& toSource, Blend blend)
{
    program.set("area", glm::vec4(area.x, area.y, area.width, area.height));
    program.set("toClip", toClip_);
    program.set("toSource",
                glm::mat3(toSource.a, toSource.b, 0, toSource.c, toSource.d, 0, toSource.tx, toSource.ty, 1));
    gpu().setBlend(blend);
    gpu().draw({.vertexCount = 6});
}

void Easel::bind(int unit, const std::shared_ptr<const Picture>& picture, Sampling sampling)
{
    Uploaded& uploaded = textures_[picture.get()];
    uploaded.picture = picture;
    uploaded.texture.update(*picture);
    uploaded.texture.bind(unit, sampling);
}

void Easel::tidy()
{
    std::erase_if(textures_, [](const auto& entry) { return entry.second.picture.expired(); });
    for (Pooled& pooled : pool_)
        pooled.idleFrames = pooled.target.use_count() == 1 ? pooled.idleFrames + 1 : 0;
    std::erase_if(pool_, [](const Pooled& pooled) { return pooled.idleFrames > MAX_IDLE_FRAMES; });
}

glm::vec4 toVector(const std::array<double, 4>& channels, double factor)
{
    return glm::dvec4(channels[0], channels[1], channels[2], channels[3]) * factor;
}

glm::vec2 toVector(Point point)
{
    return {point.x, point.y};
}

glm::vec4 colourOfWhite(const ColorTransform& transform)
{
    // Clamped before premultiplying: multipliers of 1, 0.5, 0 and alpha 0.5 without offsets give
    // 0.5, 0.25, 0, 0.5.
    const glm::vec4 colour =
        glm::clamp(toVector(transform.multiplier) + toVector(transform.offset, 1.0 / 255), 0.f, 1.f);
    return {glm::vec3(colour) * colour.a, colour.a};
}

} // namespace glimmora
