/*
 * Sets GL state and draws triangles into a render target or onto the surface. followContext takes
 * up a new context and numbers it; while there is none, drawing and state calls do nothing.
 * Choosing a target resets blending, depth and culling, so these are to be set after drawTo or
 * drawToSurface and before draw.
 */
#include "runtime/gpu/Gpu.h"

#include "runtime/core/Errors.h"
#include "runtime/gpu/Gl.h"
#include "runtime/gpu/RenderTarget.h"

#include <fmt/format.h>

#include <algorithm>

namespace glimmora {
namespace {

/// In the order of BlendFactor.
constexpr std::array<GLenum, 10> BLEND_FACTORS{
    GL_DST_ALPHA,           GL_DST_COLOR,           GL_ONE,       GL_ONE_MINUS_DST_ALPHA, GL_ONE_MINUS_DST_COLOR,
    GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_SRC_COLOR, GL_SRC_ALPHA, GL_SRC_COLOR,           GL_ZERO};

constexpr std::array SOFTWARE_RENDERERS{"llvmpipe", "softpipe", "SwiftShader", "Basic Render"};

void enable(GLenum capability, bool on)
{
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

std::string_view glText(GLenum name)
{
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    // glGetString may return null, from which no string_view can be made.
    return text ? text : "";
}

bool rendererIsSoftware()
{
    // A browser names the real renderer only through an extension.
    constexpr GLenum UNMASKED_RENDERER = 0x9246;
    // Asking for the unmasked name without the extension would raise a GL error.
    const bool masked = glText(GL_EXTENSIONS).find("WEBGL_debug_renderer_info") != std::string_view::npos;
    const std::string_view renderer = glText(masked ? UNMASKED_RENDERER : GL_RENDERER);
    return std::any_of(SOFTWARE_RENDERERS.begin(), SOFTWARE_RENDERERS.end(),
                       [&](const char* name) { return renderer.find(name) != std::string_view::npos; });
}

} // namespace

Gpu::Gpu(const Surface& surface) : Singleton(this), surface_(surface)
{
    followContext();
}

void Gpu::followContext()
{
    // Shared by all Gpu objects, so no context gets the number of an earlier one. 0 stands for no
    // context.
    static std::uint64_t latest = 0;
    generation_ = surface_.hasContext() ? ++latest : 0;
    // The objects of the old context went with it, and a new context starts with no attribute
    // arrays enabled.
    counters.liveObjects = 0;
    enabledAttributes_ = 0;
    if (!ready())
        return;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
    software_ = rendererIsSoftware();
}

void Gpu::drawTo(RenderTarget& target)
{
    if (!ready())
        return;
    target.activate();
    begin(target.width(), target.height());
}

void Gpu::drawToSurface()
{
    if (!ready())
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    begin(surface_.size().pixelWidth, surface_.size().pixelHeight);
}

void Gpu::begin(int width, int height)
{
    glViewport(0, 0, width, height);
    // Whatever the last target's drawing had set does not carry over to this one.
    setBlend({});
    setDepth(Depth::Ignore);
    setCull(Cull::None);
}

void Gpu::clear(Rgb colour, double alpha)
{
    if (!ready())
        return;
    // Levels from 0 to 255 become shares from 0 to 1: 51 gives 0.2.
    const auto share = [&](Channel channel) { return static_cast<float>(level(colour, channel)) / 255; };
    glClearColor(share(Channel::Red), share(Channel::Green), share(Channel::Blue), static_cast<float>(alpha));
    // glClear obeys the depth mask, so the depth would stay uncleared after any mode but
    // TestAndWrite. The mask is put back below.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDepthMask(depth_ == Depth::TestAndWrite);
}

void Gpu::setBlend(Blend blend)
{
    if (!ready())
        return;
    enable(GL_BLEND, blend != Blend{});
    // The enum's values serve as indices, so a new BlendFactor needs its entry at the same place
    // in the table.
    glBlendFunc(BLEND_FACTORS[static_cast<std::size_t>(blend.source)],
                BLEND_FACTORS[static_cast<std::size_t>(blend.destination)]);
}

void Gpu::setDepth(Depth depth)
{
    if (!ready())
        return;
    depth_ = depth;
    enable(GL_DEPTH_TEST, depth != Depth::Ignore);
    // Equal depth passes, so a second pass over the same triangles still shows.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == Depth::TestAndWrite);
}

void Gpu::setCull(Cull cull)
{
    if (!ready())
        return;
    enable(GL_CULL_FACE, cull != Cull::None);
    glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
}

// Draws nothing unless the index buffer, if given, and all attribute buffers are live. Each
// attribute must have its buffer set, as the pointer is followed unchecked.
void Gpu::draw(const Triangles& triangles)
{
    const IndexBuffer* indices = triangles.indices;
    const auto live = [](const Attribute& attribute) { return attribute.buffer->live(); };
    if (!ready() || (indices && !indices->live()) ||
        !std::all_of(triangles.attributes.begin(), triangles.attributes.end(), live))
        return;

    GLuint location = 0;
    for (const Attribute& attribute : triangles.attributes) {
        // glVertexAttribPointer remembers the buffer bound at that moment, so the binding comes
        // first.
        glBindBuffer(GL_ARRAY_BUFFER, attribute.buffer->buffer_.id());
        // Floats become bytes here. For records of 3 floats of position and 2 more, the second
        // attribute has stride 5 and offset 3, thus 20 and 12 bytes.
        glVertexAttribPointer(location, attribute.size, GL_FLOAT, GL_FALSE, attribute.stride * GLsizei{sizeof(float)},
                              reinterpret_cast<const void*>(attribute.offset * sizeof(float)));
        // True becomes 1, a step per instance; false becomes 0, a step per vertex.
        glVertexAttribDivisor(location, attribute.perInstance);
        glEnableVertexAttribArray(location++);
    }
    // After a draw with 4 attributes, one with 2 turns off locations 2 and 3, which would
    // otherwise still read the earlier buffers.
    for (GLuint unused = location; unused < enabledAttributes_; ++unused)
        glDisableVertexAttribArray(unused);
    enabledAttributes_ = location;

    if (indices) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices->buffer_.id());
        // With an index buffer bound, the null pointer means an offset of 0 into it.
        glDrawElementsInstanced(GL_TRIANGLES, indices->count_, indices->wide_ ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                                nullptr, triangles.instances);
    } else {
        glDrawArraysInstanced(GL_TRIANGLES, 0, triangles.vertexCount, triangles.instances);
    }
    // Counts calls, whatever the number of instances.
    ++counters.draws;
}

void Gpu::flush() const
{
    if (ready() && software_)
        glFlush();
}

void Gpu::reportErrors() const
{
    // A browser reports the loss of the context as an error too, which it is not.
    constexpr GLenum CONTEXT_LOST = 0x9242;
    if (!ready())
        return;
    // GL may hold several errors and hands out one per call, hence the loop. Code 0x502 is
    // reported as 0x0502.
    for (GLenum error = glGetError(); error != GL_NO_ERROR && error != CONTEXT_LOST; error = glGetError())
        reportError(fmt::format("GL error {:#06x}", error));
}

} // namespace glimmora
