#pragma once

#include "platform/Bytes.h"
#include "platform/Pending.h"

#include <functional>
#include <optional>

namespace glimmora {

/// Rows from the top, four bytes a pixel: red, green, blue, alpha, not premultiplied.
struct Pixels {
    int width = 0;
    int height = 0;
    Bytes rgba;
};

class PictureCodec {
public:
    /// Larger pictures are refused before any memory is set aside for them.
    static constexpr int MAX_SIDE = 16384;
    static constexpr std::int64_t MAX_PIXELS = 52'000'000;
    /// `decodeToFit` also takes the JPEGs of a phone's largest camera, 200 megapixels, and of its panoramas.
    static constexpr int MAX_FIT_SIDE = 2 * MAX_SIDE;
    static constexpr std::int64_t MAX_FIT_PIXELS = std::int64_t{MAX_SIDE} * 12288;

    using Decoded = std::function<void(std::optional<Pixels>)>;

    virtual ~PictureCodec() = default;

    /// Decodes a JPEG, PNG or GIF as stored, whatever its orientation tag says. Nothing for a corrupt or enormous one.
    virtual std::optional<Pixels> decode(ByteView file) = 0;
    /// Decodes as `decode` does, and answers between frames. Where the machine can, the work is done meanwhile away
    /// from the program's thread, so that a large picture costs no frame.
    [[nodiscard]] virtual PendingPtr decodeLater(Bytes file, Decoded answer) = 0;
    /// Decodes as `decodeLater` does, but smaller by the least whole factor that brings neither side above `maxSide`.
    /// Each pixel then stands for a square of the whole picture, and a square cut by the edge for what is left of it.
    /// JPEGs may be as large as MAX_FIT_PIXELS: they are decoded at a reduced size, so that the whole picture is never
    /// held at once, and in a page the browser decodes them outside the program's memory.
    [[nodiscard]] virtual PendingPtr decodeToFit(Bytes file, int maxSide, Decoded answer) = 0;
    virtual Bytes encodePng(const Pixels& pixels) = 0;
    virtual Bytes encodeJpeg(const Pixels& pixels, int quality) = 0;
};

} // namespace glimmora
