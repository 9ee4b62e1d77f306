#pragma once

#include "runtime/compositor/Shaders.h"
#include "runtime/gpu/Gpu.h"
#include "runtime/gpu/RenderTarget.h"
#include "runtime/gpu/Texture.h"

#include <glm/vec4.hpp>

#include <unordered_map>

namespace glimmora {

/// A layer's picture, in the top-left corner of a pooled target. Holding it keeps the target out of the pool.
struct Sheet {
    std::shared_ptr<RenderTarget> target;
    double scale = 1; ///< its texels to one of the layer's pixels
    Rect inked;       ///< in the layer's pixels; the rest is clear

    /// From the layer's pixels to texture coordinates.
    Matrix toTexture() const { return Matrix{}.scaled(scale / target->width(), scale / target->height()); }
};

inline constexpr Blend OVER{BlendFactor::One, BlendFactor::OneMinusSourceAlpha};

/// What the compositor draws on and with: the surface, pooled sheets, its programs and the textures of pictures.
class Easel {
public:
    Shaders shaders;

    void beginSurface(const SurfaceSize& size);
    /// Takes a clear sheet from the pool for a layer of that size, and draws on it from now on.
    Sheet beginSheet(Point size, double scale, const Rect& inked);
    void resume(const Sheet& sheet);

    /// Fills whole pixels with the program in use. `toSource` counts them from the area's corner.
    void fill(ShaderProgram& program, const Rect& area, const Matrix& toSource, Blend blend);
    /// Binds the picture's texture, which lasts as long as the picture does.
    void bind(int unit, const std::shared_ptr<const Picture>& picture, Sampling sampling);

    /// Frees the textures of pictures that have gone, and sheets that have long lain idle. Once a frame.
    void tidy();

private:
    struct Pooled {
        std::shared_ptr<RenderTarget> target;
        int idleFrames = 0;
    };
    struct Uploaded {
        std::weak_ptr<const Picture> picture;
        Texture texture{Texture::Alpha::Premultiplied};
    };

    std::shared_ptr<RenderTarget> take(int width, int height);

    glm::vec4 toClip_{};
    std::vector<Pooled> pool_;
    std::unordered_map<const Picture*, Uploaded> textures_;
};

/// Red, green, blue and alpha as shares of 1, multiplied by `factor`.
glm::vec4 toVector(const std::array<double, 4>& channels, double factor = 1);
glm::vec2 toVector(Point point);
/// The premultiplied colour that white takes on.
glm::vec4 colourOfWhite(const ColorTransform& transform);

} // namespace glimmora
