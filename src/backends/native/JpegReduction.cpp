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
    jpeg.out_color_space = JCS_EXT_RGBA;

    jpeg_start_decompress(&jpeg);
    decoded.width = static_cast<int>(jpeg.output_width);
    decoded.height = static_cast<int>(jpeg.output_height);
    decoded.rgba.resize(static_cast<std::size_t>(decoded.width) * decoded.height * JPEG_PIXEL_BYTES);
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = &decoded.rgba[static_cast<std::size_t>(jpeg.output_scanline) * decoded.width * JPEG_PIXEL_BYTES];
        jpeg_read_scanlines(&jpeg, &row, 1);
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
