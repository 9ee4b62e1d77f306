#pragma once

#include "platform/PictureCodec.h"
#include "runtime/core/Geometry.h"
#include "runtime/picture/Colours.h"

#include <memory>

namespace glimmora {

struct DrawOptions {
    ColorTransform colorTransform; ///< applied to the source
    bool multiply = false;         ///< darken the picture by the source instead of covering it
    bool smooth = false;           ///< interpolate, and average when shrinking, instead of taking the nearest pixel
};

/// Pixels in main memory. Colours are 0xAARRGGBB, not premultiplied.
class Picture {
public:
    using Histogram = std::array<int, 256>;
    static constexpr std::uint32_t OPAQUE = 0xFF000000, CLEAR = 0;

    /// Opaque white unless told otherwise. Throws for a size that no picture can have.
    Picture(int width, int height, std::uint32_t argb = OPAQUE | WHITE);
    explicit Picture(Pixels pixels);

    /// None for a file that is corrupt, enormous or no picture at all.
    static std::shared_ptr<Picture> decode(ByteView file);

    int width() const { return pixels_.width; }
    int height() const { return pixels_.height; }
    Rect rect() const { return {0, 0, static_cast<double>(width()), static_cast<double>(height())}; }
    const Pixels& pixels() const { return pixels_; }

    /// The same number means the same pixels, across all pictures; it changes with them.
    std::uint64_t revision() const;

    /// Outside the picture, reading gives 0 and writing does nothing. Writing replaces; it does not blend.
    std::uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t argb);
    void fill(std::uint32_t argb);
    /// Replaces the pixels under `source` when its corner is put at (x, y).
    void copyFrom(const Picture& source, int x, int y);

    /// Lays `source` over this picture; `transform` takes the source's pixels to this picture's.
    void draw(const Picture& source, const Matrix& transform = {}, const DrawOptions& options = {});
    void apply(const ColorMatrix& matrix);
    Histogram histogram(Channel channel) const;

    /// Brackets a repaint. If that ends with the pixels it began with, nothing has changed.
    void lock();
    void unlock();

private:
    Pixels pixels_;
    mutable std::uint64_t revision_ = 0; ///< 0 until someone asks
    std::optional<std::pair<Bytes, std::uint64_t>> beforeLock_;
};

} // namespace glimmora
