#include "runtime/picture/PictureHeader.h"

// Read by hand, because the window's decoders tell a picture's size only after they have made room for it.

namespace glimmora {

namespace {

/// A file that reads as zeros beyond its end.
struct Reader {
    ByteView file;
    std::int64_t maxPixels;

    std::uint32_t byte(std::size_t at) const { return at < file.size() ? file[at] : 0; }
    std::uint32_t little16(std::size_t at) const { return byte(at) | byte(at + 1) << 8; }
    std::uint32_t big16(std::size_t at) const { return byte(at) << 8 | byte(at + 1); }
    std::uint32_t big32(std::size_t at) const { return big16(at) << 16 | big16(at + 2); }

    bool fits(std::int64_t width, std::int64_t height) const
    {
        return width > 0 && height > 0 && width <= PictureCodec::MAX_SIDE && height <= PictureCodec::MAX_SIDE &&
               width * height <= maxPixels;
    }
};

bool pngFits(Reader png)
{
    constexpr std::size_t FIRST_CHUNK = 12, WIDTH = 16, HEIGHT = 20;
    return png.fits(png.big32(WIDTH), png.big32(HEIGHT)) && asText(png.file).substr(FIRST_CHUNK).starts_with("IHDR");
}

bool jpegFits(Reader jpeg)
{
    constexpr std::uint32_t MARK = 0xFF, BASELINE = 0xC0, PROGRESSIVE = 0xC2, TABLES = 0xC4, FIRST_OTHER = 0xDB;
    for (std::size_t at = 2; at < jpeg.file.size();) {
        const std::uint32_t segment = jpeg.byte(at + 1);
        if (jpeg.byte(at) != MARK || segment == MARK || segment == 0)
            ++at; // padding
        else if (segment >= BASELINE && segment <= PROGRESSIVE)
            return jpeg.fits(jpeg.big16(at + 7), jpeg.big16(at + 5));
        else if (segment == TABLES || segment >= FIRST_OTHER)
            at += 2 + jpeg.big16(at + 2);
        else
            break;
    }
    return false;
}

/// One decoder makes room for the canvas and another for the first frame, so both must fit.
bool gifFits(Reader gif)
{
    constexpr std::size_t WIDTH = 6, HEIGHT = 8, FLAGS = 10, PALETTE = 13;
    constexpr std::uint32_t HAS_PALETTE = 0x80, PALETTE_BITS = 0x07, EXTENSION = '!', FRAME = ',';

    const std::uint32_t flags = gif.byte(FLAGS);
    std::size_t at = PALETTE + (flags & HAS_PALETTE ? 6 << (flags & PALETTE_BITS) : 0);
    for (; gif.byte(at) == EXTENSION; ++at)
        for (at += 2; gif.byte(at) != 0;)
            at += 1 + gif.byte(at);
    return gif.fits(gif.little16(WIDTH), gif.little16(HEIGHT)) && gif.byte(at) == FRAME &&
           gif.fits(gif.little16(at + 5), gif.little16(at + 7));
}

} // namespace

bool isAcceptablePicture(ByteView file, std::int64_t maxPixels)
{
    const std::string_view text = asText(file);
    if (text.starts_with("\x89PNG"))
        return pngFits({file, maxPixels});
    if (text.starts_with("\xFF\xD8"))
        return jpegFits({file, maxPixels});
    return text.starts_with("GIF8") && gifFits({file, maxPixels});
}

} // namespace glimmora
