#pragma once

#include "runtime/gpu/GpuObject.h"

#include <array>
#include <optional>

namespace glimmora {

class Picture;

/// How a texture is read.
struct Sampling {
    enum class Filter { Nearest, Linear, Mipmaps };
    enum class Wrap { Clamp, Repeat, Mirror };

    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Clamp;

    bool operator==(const Sampling&) const = default;
};

/// A picture on the GPU, its top row at v = 0. Its owner keeps the picture and calls `update` before each use.
class Texture {
public:
    enum class Alpha { Straight, Premultiplied };

    explicit Texture(Alpha alpha = Alpha::Straight) : alpha_(alpha) {}

    /// Uploads the picture unless the GPU has these pixels already. One that is too large for the GPU is shrunk.
    void update(const Picture& picture);
    /// Mipmaps are made when they are first asked for.
    void bind(int unit, Sampling sampling = {});
    bool live() const { return texture_.live(); }

private:
    Alpha alpha_;
    GpuObject texture_;
    std::uint64_t revision_ = 0;
    std::optional<Sampling> sampling_;
    bool hasMipmaps_ = false;
};

/// Six square pictures of one size, with mipmaps. Its owner keeps them and calls `update` before each use.
class CubeTexture {
public:
    /// In the order +x, -x, +y, -y, +z, -z.
    using Faces = std::array<const Picture*, 6>;

    /// Throws for faces that do not make a cube.
    void update(const Faces& faces);
    void bind(int unit) const;
    bool live() const { return texture_.live(); }

private:
    GpuObject texture_;
    std::array<std::uint64_t, 6> revisions_{};
};

} // namespace glimmora
