#pragma once

#include "platform/Surface.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Run.h"
#include "runtime/gpu/Buffers.h"

namespace glimmora {

class RenderTarget;

enum class BlendFactor {
    DestinationAlpha,
    DestinationColour,
    One,
    OneMinusDestinationAlpha,
    OneMinusDestinationColour,
    OneMinusSourceAlpha,
    OneMinusSourceColour,
    SourceAlpha,
    SourceColour,
    Zero,
};

/// What is drawn becomes source × its factor + destination × its factor. The default replaces.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::Zero;

    bool operator==(const Blend&) const = default;
};

enum class Depth { Ignore, Test, TestAndWrite };
/// The front of a triangle is the side from which its corners run anticlockwise.
enum class Cull { None, Back, Front };

/// Running totals, for tests and benchmarks.
struct GpuCounters {
    int textureUploads = 0;
    int bufferUploads = 0;
    int draws = 0;
    int filterPasses = 0;
    std::int64_t filterPixels = 0;
    int liveObjects = 0;
};

/// The surface's GL context. While there is none, this class and every GPU object do nothing, harmlessly.
class Gpu : public Singleton<Gpu> {
public:
    explicit Gpu(const Surface& surface);

    bool ready() const { return generation_ != 0 && surface_.hasContext(); }
    /// Names the present context: a restored one has a new number, and none has 0.
    std::uint64_t generation() const { return generation_; }
    /// The context was lost or restored; everything that was made in the old one is gone.
    void followContext();

    int maxTextureSize() const { return maxTextureSize_; }
    /// Whether the processor does the drawing, so that every pixel is dear.
    bool isSoftware() const { return software_; }

    /// Chooses where to draw. Both leave blending, depth and culling off.
    void drawTo(RenderTarget& target);
    void drawToSurface();
    /// Fills the whole of it, and resets its depth.
    void clear(Rgb colour = BLACK, double alpha = 1);

    void setBlend(Blend blend);
    void setDepth(Depth depth);
    void setCull(Cull cull);

    /// Draws with the program in use. Nothing is drawn from a buffer that is not live.
    void draw(const Triangles& triangles);
    /// Hands what has been drawn so far on to the renderer. A software one then rasterises it on its own threads
    /// while this one goes on to the next draws, instead of after all of them; a GPU needs no such hint.
    void flush() const;

    /// Reports every GL error that has happened since the last call. It makes a browser wait for the GPU.
    void reportErrors() const;

    GpuCounters counters;
    /// Has the application call reportErrors after every frame.
    bool errorChecking = false;

private:
    void begin(int width, int height);

    const Surface& surface_;
    std::uint64_t generation_ = 0;
    int maxTextureSize_ = 0;
    bool software_ = false;
    Depth depth_ = Depth::Ignore;
    unsigned enabledAttributes_ = 0;
};

inline Gpu& gpu()
{
    return *Gpu::singleton;
}

} // namespace glimmora
