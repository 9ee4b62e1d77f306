/*
 * Draws off screen into a texture, through GL objects that are made only when a target is first
 * activated in a context. Activation binds the multisampled framebuffer if there is one, or else
 * the texture's own. Binding, reading and copying first resolve the former into the latter, so
 * they see single-sampled pixels. A change of size throws the objects away, and the next
 * activation makes them anew.
 */
#include "runtime/gpu/RenderTarget.h"

#include "runtime/gpu/Gl.h"
#include "runtime/gpu/Gpu.h"

#include <algorithm>
#include <utility>

namespace glimmora {
namespace {

GpuObject bindNewFramebuffer()
{
    GpuObject framebuffer(GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
    return framebuffer;
}

// Attaches to whichever framebuffer is bound, so the caller must bind its own first. With 0
// samples the storage is an ordinary, single-sampled one.
GpuObject attachRenderbuffer(GLenum attachment, GLenum format, int samples, int width, int height)
{
    GpuObject buffer(GpuObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.id());
    return buffer;
}

/// Leaves the framebuffer that is being drawn to as it was.
void blit(GLuint from, GLuint to, int width, int height)
{
    GLint drawing = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // GL_FRAMEBUFFER sets both bindings, so the read binding ends up on the framebuffer being
    // drawn to as well.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
}

} // namespace

void RenderTarget::resize(int width, int height)
{
    // The lower bound is applied last: with a limit of 4096, a side of 5000 becomes 4096 and one
    // of 0 becomes 1.
    const auto limited = [](int side) {
        return std::max(gpu().ready() ? std::min(side, gpu().maxTextureSize()) : side, 1);
    };
    if (limited(width) == width_ && limited(height) == height_)
        return;
    *this = RenderTarget(options_);
    // The reset above put both sides back to 1. The arguments are copies, so they survive it even
    // when create passes in this target's own size.
    width_ = limited(width);
    height_ = limited(height);
}

void RenderTarget::activate()
{
    // Shared by all targets, so that no two activations get the same number; 0 is left for a
    // target never activated.
    static std::uint64_t latest = 0;
    if (!live())
        create();
    revision_ = ++latest;
    glBindFramebuffer(GL_FRAMEBUFFER, sampledFramebuffer_.live() ? sampledFramebuffer_.id() : framebuffer_.id());
}

void RenderTarget::create()
{
    resize(width_, height_); // the size may have been chosen while no limit was known
    texture_ = GpuObject(GpuObject::Kind::Texture);
    bindForUpload(GL_TEXTURE_2D, texture_.id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width_, height_);
    setTextureParameters(GL_TEXTURE_2D, GL_LINEAR, GL_CLAMP_TO_EDGE);
    framebuffer_ = bindNewFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(), 0);

    GLint samples = 0;
    if (options_.samples > 1) {
        glGetIntegerv(GL_MAX_SAMPLES, &samples);
        samples = std::min(samples, options_.samples);
        sampledFramebuffer_ = bindNewFramebuffer();
        sampledColours_ = attachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, width_, height_);
    }
    // Goes to the framebuffer bound last: the multisampled one if it was made, or else the
    // texture's. `samples` is still 0 in the second case, so depth and colours have equal sample
    // counts, as GL demands of a framebuffer.
    if (options_.depth)
        depth_ = attachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, width_, height_);
}

void RenderTarget::resolve() const
{
    if (sampledFramebuffer_.live())
        blit(sampledFramebuffer_.id(), framebuffer_.id(), width_, height_);
}

void RenderTarget::bind(int unit) const
{
    if (!live())
        return;
    resolve();
    bindTexture(unit, GL_TEXTURE_2D, texture_.id());
}

void RenderTarget::copyToSurface() const
{
    if (!live())
        return;
    resolve();
    blit(framebuffer_.id(), 0, width_, height_);
    ++gpu().counters.draws;
}

void RenderTarget::copyTo(RenderTarget& target) const
{
    if (!live() || !target.live())
        return;
    resolve();
    // Gives the target a new revision, since its pixels are about to change. The blit then writes
    // to the texture's framebuffer directly; in a target with samples, the next resolve would
    // overwrite the copy.
    target.activate();
    blit(framebuffer_.id(), target.framebuffer_.id(), width_, height_);
    ++gpu().counters.draws;
}

void Destination::activate() const
{
    if (target_)
        gpu().drawTo(*target_);
    else
        gpu().drawToSurface();
}

void Destination::copy(const RenderTarget& from) const
{
    if (target_)
        from.copyTo(*target_);
    else
        from.copyToSurface();
}

Picture RenderTarget::read(bool withAlpha) const
{
    if (!live())
        return {width_, height_, Picture::OPAQUE};
    resolve();
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{width_} * 4;
    Bytes rgba(static_cast<std::size_t>(rowBytes * height_));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.id());
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());

    // GL hands over the bottom row first, so each row is swapped with its mirror image. Of 5 rows,
    // 0 and 4 then 1 and 3 change places, and row 2 stays.
    for (int row = 0; row < height_ / 2; ++row)
        std::swap_ranges(rgba.begin() + row * rowBytes, rgba.begin() + (row + 1) * rowBytes,
                         rgba.end() - (row + 1) * rowBytes);
    for (std::size_t alpha = 3; !withAlpha && alpha < rgba.size(); alpha += 4)
        rgba[alpha] = 255;
    return Picture({width_, height_, std::move(rgba)});
}

} // namespace glimmora
