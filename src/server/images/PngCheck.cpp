#include "server/images/PngCheck.h"

#include <png.h>

namespace glimmora::server {
namespace {

void readBytes(png_structp png, png_bytep target, size_t size)
{
    auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (size > rest.size())
        png_error(png, "cut short");
    rest.remove_prefix(rest.copy(reinterpret_cast<char*>(target), size));
}

[[noreturn]] void giveUp(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void sayNothing(png_structp, png_const_charp) {}

/// libpng reports a fault by a long jump, so nothing in here may need a destructor.
bool decodes(png_structp png, png_infop info)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
    // Texts and profiles are checksummed but not unpacked: they could be of any size.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_benign_errors(png, 0);
    png_read_info(png, info);
    for (int pass = png_set_interlace_handling(png); pass > 0; --pass) {
        for (png_uint_32 row = png_get_image_height(png, info); row > 0; --row)
            png_read_row(png, nullptr, nullptr);
    }
    png_read_end(png, info);
    return true;
}

} // namespace

bool isValidPng(std::string_view bytes, std::uint32_t longestSide)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, sayNothing);
    png_infop info = png_create_info_struct(png);
    png_set_read_fn(png, &bytes, readBytes);
    png_set_user_limits(png, longestSide, longestSide);
    const bool valid = info && decodes(png, info) && bytes.empty();
    png_destroy_read_struct(&png, &info, nullptr);
    return valid;
}

} // namespace glimmora::server
