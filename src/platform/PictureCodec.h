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

    using Decoded = std::function<void(std::optional<Pixels>)>;

    virtual ~PictureCodec() = default;

    /// Decodes a JPEG, PNG or GIF as stored, whatever its orientation tag says. Nothing for a corrupt or enormous one.
    virtual std::optional<Pixels> decode(ByteView file) = 0;
    /// Decodes as `decode` does, and answers between frames. Where the machine can, the work is done meanwhile away
    /// from the program's thread, so that a large picture costs no frame.
    [[nodiscard]] virtual PendingPtr decodeLater(Bytes file, Decoded answer) = 0;
    virtual Bytes encodePng(const Pixels& pixels) = 0;
    virtual Bytes encodeJpeg(const Pixels& pixels, int quality) = 0;
};

} // namespace glimmora
