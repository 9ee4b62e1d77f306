/*
 * Finds a picture's size by reading its header bytes alone, and gives it only if it keeps within
 * limits. The first bytes choose the format, and that format's function walks to the place where
 * the size stands. Reads past the end give 0, so a file cut short ends the walks or yields a size
 * of 0, which is refused.
 */
#include "runtime/picture/PictureHeader.h"

// Read by hand, because the window's decoders tell a picture's size only after they have made room for it.

namespace glimmora {

namespace {

struct Limits {
    int maxSide = PictureCodec::MAX_SIDE;
    std::int64_t maxPixels = PictureCodec::MAX_PIXELS;
};

/// A file that reads as zeros beyond its end.
struct Reader {
    ByteView file;
    Limits limits;

    std::uint32_t byte(std::size_t at) const { return at < file.size() ? file[at] : 0; }
    std::uint32_t little16(std::size_t at) const { return byte(at) | byte(at + 1) << 8; }
    std::uint32_t big16(std::size_t at) const { return byte(at) << 8 | byte(at + 1); }
    std::uint32_t big32(std::size_t at) const { return big16(at) << 16 | big16(at + 2); }

    bool fits(std::int64_t width, std::int64_t height) const
    {
        // The sides are checked before they are multiplied: two 32-bit values from a file could
        // overflow the 64-bit product.
        return width > 0 && height > 0 && width <= limits.maxSide && height <= limits.maxSide &&
               width * height <= limits.maxPixels;
    }

    std::optional<PictureSize> sizeIf(PictureFormat format, std::uint32_t width, std::uint32_t height) const
    {
        if (!fits(width, height))
            return std::nullopt;
        return PictureSize{format, static_cast<int>(width), static_cast<int>(height)};
    }
};

std::optional<PictureSize> pngSize(Reader png)
{
    constexpr std::size_t FIRST_CHUNK = 12, WIDTH = 16, HEIGHT = 20;
    // substr throws if it starts past the end, hence the minimum for short files.
    if (!asText(png.file).substr(std::min(FIRST_CHUNK, png.file.size())).starts_with("IHDR"))
        return std::nullopt;
    return png.sizeIf(PictureFormat::Png, png.big32(WIDTH), png.big32(HEIGHT));
}

std::optional<PictureSize> jpegSize(Reader jpeg)
{
    constexpr std::uint32_t MARK = 0xFF, BASELINE = 0xC0, PROGRESSIVE = 0xC2, TABLES = 0xC4, FIRST_OTHER = 0xDB;
    // Starts after the two-byte signature. Each turn returns, stops or moves on by at least one
    // byte, so the loop ends on any input.
    for (std::size_t at = 2; at < jpeg.file.size();) {
        const std::uint32_t segment = jpeg.byte(at + 1);
        if (jpeg.byte(at) != MARK || segment == MARK || segment == 0)
            ++at; // padding
        else if (segment >= BASELINE && segment <= PROGRESSIVE)
            return jpeg.sizeIf(PictureFormat::Jpeg, jpeg.big16(at + 7), jpeg.big16(at + 5));
        else if (segment == TABLES || segment >= FIRST_OTHER)
            at += 2 + jpeg.big16(at + 2);
        else
            break;
    }
    return std::nullopt;
}

/// One decoder makes room for the canvas and another for the first frame, so both must fit.
std::optional<PictureSize> gifSize(Reader gif)
{
    constexpr std::size_t WIDTH = 6, HEIGHT = 8, FLAGS = 10, PALETTE = 13;
    constexpr std::uint32_t HAS_PALETTE = 0x80, PALETTE_BITS = 0x07, EXTENSION = '!', FRAME = ',';

    const std::uint32_t flags = gif.byte(FLAGS);
    // A palette has 3 bytes for each of 2^(n+1) colours, which is 6 << n. For n = 7 that is 768
    // bytes.
    std::size_t at = PALETTE + (flags & HAS_PALETTE ? 6 << (flags & PALETTE_BITS) : 0);
    // Skips the mark and its label, then blocks that each begin with their length, up to the zero
    // that ends them. The outer step passes that zero.
    for (; gif.byte(at) == EXTENSION; ++at)
        for (at += 2; gif.byte(at) != 0;)
            at += 1 + gif.byte(at);
    if (gif.byte(at) != FRAME || !gif.fits(gif.little16(at + 5), gif.little16(at + 7)))
        return std::nullopt;
    return gif.sizeIf(PictureFormat::Gif, gif.little16(WIDTH), gif.little16(HEIGHT));
}

std::optional<PictureSize> sizeOf(ByteView file, Limits limits, Limits jpegLimits)
{
    const std::string_view text = asText(file);
    if (text.starts_with("\x89PNG"))
        return pngSize({file, limits});
    if (text.starts_with("\xFF\xD8"))
        return jpegSize({file, jpegLimits});
    if (text.starts_with("GIF8"))
        return gifSize({file, limits});
    return std::nullopt;
}

} // namespace

bool isAcceptablePicture(ByteView file, std::int64_t maxPixels)
{
    const Limits limits{.maxPixels = maxPixels};
    return sizeOf(file, limits, limits).has_value();
}

std::optional<PictureSize> fittablePictureSize(ByteView file)
{
    // Only JPEG gets the wider limits; PNG and GIF keep the default ones.
    return sizeOf(file, {}, {PictureCodec::MAX_FIT_SIDE, PictureCodec::MAX_FIT_PIXELS});
}

} // namespace glimmora
