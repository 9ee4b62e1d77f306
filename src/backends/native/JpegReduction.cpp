#include "backends/native/JpegReduction.h"

#include "runtime/picture/Reduction.h"

#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>

namespace glimmora {

namespace {

/// The smallest scale at which libjpeg decodes, one eighth; it also takes a half and a quarter.
constexpr int MOST_SCALED_DOWN = 8;
constexpr int JPEG_PIXEL_BYTES = 4;
/// No more than the page may take. A file of several scans keeps all of its coefficients while it is read, whatever the
/// scale, and one that would need more is refused: libjpeg has no backing store to fall back on.
constexpr long MAX_DECODE_BYTES = 256L << 20;

/// libjpeg reports a failure by calling a function that must not return. It jumps back to `decodeScaled`.
struct JpegErrors {
    jpeg_error_mgr manager; ///< first, so that libjpeg's pointer to it points to all of this
    std::jmp_buf failed;
    bool cut = false;
};

[[noreturn]] void giveUp(j_common_ptr jpeg)
{
    std::longjmp(reinterpret_cast<JpegErrors*>(jpeg->err)->failed, 1);
}

/// libjpeg goes on with grey where the file ends too soon, but a photo cut short is of no use.
void noteWarning(j_common_ptr jpeg, int level)
{
    if (level < 0 && jpeg->err->msg_code == JWRN_JPEG_EOF)
        reinterpret_cast<JpegErrors*>(jpeg->err)->cut = true;
}

/// Gives up past MAX_JPEG_SCANS: each scan is a pass over all of the picture's coefficients, however few its bytes.
void countScans(j_common_ptr jpeg)
{
    if (reinterpret_cast<j_decompress_ptr>(jpeg)->input_scan_number > MAX_JPEG_SCANS)
        giveUp(jpeg);
}

/// Ink as common tools store it, inverted, to light: each byte is how much light its ink lets through.
void inkToLight(JSAMPROW pixel, JDIMENSION width)
{
    constexpr unsigned FULL = 255;
    for (JDIMENSION x = 0; x < width; ++x, pixel += JPEG_PIXEL_BYTES) {
        const unsigned black = pixel[3];
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<JSAMPLE>((pixel[channel] * black + FULL / 2) / FULL);
        pixel[3] = FULL;
    }
}

bool fitsJpegLimits(JDIMENSION width, JDIMENSION height)
{
    return width <= PictureCodec::MAX_FIT_SIDE && height <= PictureCodec::MAX_FIT_SIDE &&
           std::int64_t{width} * height <= PictureCodec::MAX_FIT_PIXELS;
}

/// Decodes at 1/`divisor` into `decoded`, and tells the whole picture's size. Everything that needs destroying lives
/// with the caller, because a failure jumps out of libjpeg straight back to here.
bool decodeScaled(ByteView file, int maxSide, Pixels& decoded, Pixels& whole, int& divisor)
{
    jpeg_decompress_struct jpeg{};
    JpegErrors errors{};
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = giveUp;
    errors.manager.emit_message = noteWarning;
    jpeg_create_decompress(&jpeg);
    jpeg_progress_mgr progress{};
    progress.progress_monitor = countScans;
    jpeg.progress = &progress;
    if (setjmp(errors.failed)) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }

    jpeg_mem_src(&jpeg, file.data(), file.size());
    jpeg_read_header(&jpeg, TRUE);
    if (!fitsJpegLimits(jpeg.image_width, jpeg.image_height))
        giveUp(reinterpret_cast<j_common_ptr>(&jpeg));
    whole.width = static_cast<int>(jpeg.image_width);
    whole.height = static_cast<int>(jpeg.image_height);
    const int factor = reductionFactor(whole.width, whole.height, maxSide);
    for (divisor = MOST_SCALED_DOWN; divisor > factor;)
        divisor /= 2;
    jpeg.scale_num = 1;
    jpeg.scale_denom = static_cast<unsigned>(divisor);
    // libjpeg turns no ink into light, but gives it four bytes a pixel too, which are turned below.
    const bool inked = jpeg.jpeg_color_space == JCS_CMYK || jpeg.jpeg_color_space == JCS_YCCK;
    jpeg.out_color_space = inked ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_calc_output_dimensions(&jpeg);
    const std::size_t decodedBytes = std::size_t{jpeg.output_width} * jpeg.output_height * JPEG_PIXEL_BYTES;
    jpeg.mem->max_memory_to_use = MAX_DECODE_BYTES - static_cast<long>(decodedBytes);

    jpeg_start_decompress(&jpeg);
    decoded.width = static_cast<int>(jpeg.output_width);
    decoded.height = static_cast<int>(jpeg.output_height);
    decoded.rgba.resize(decodedBytes);
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = &decoded.rgba[static_cast<std::size_t>(jpeg.output_scanline) * decoded.width * JPEG_PIXEL_BYTES];
        jpeg_read_scanlines(&jpeg, &row, 1);
        if (inked)
            inkToLight(row, jpeg.output_width);
    }
    jpeg_finish_decompress(&jpeg);
    jpeg_destroy_decompress(&jpeg);
    return !errors.cut;
}

} // namespace

std::optional<Pixels> decodeJpegToFit(ByteView file, int maxSide)
{
    Pixels decoded, whole;
    int divisor = 1;
    if (!decodeScaled(file, maxSide, decoded, whole, divisor))
        return std::nullopt;

    const int factor = reductionFactor(whole.width, whole.height, maxSide);
    if (factor == divisor)
        return decoded;
    return reducedBySteps(decoded, reducedSide(whole.width, factor), reducedSide(whole.height, factor),
                          static_cast<double>(factor) / divisor);
}

} // namespace glimmora
