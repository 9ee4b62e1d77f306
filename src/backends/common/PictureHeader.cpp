/*
 * Accepts a picture file by its first bytes, then by the size that stb reads from its header.
 */
#include "backends/common/PictureHeader.h"

#include "platform/PictureCodec.h"

#include <stb/stb_image.h>

#include <limits>

namespace glimmora {

bool isAcceptablePicture(ByteView file)
{
    const std::string_view text = asText(file);
    if (!text.starts_with("\xFF\xD8") && !text.starts_with("\x89PNG") && !text.starts_with("GIF8"))
        return false;

    int width = 0, height = 0;
    // stb takes the length as an int, so the cast needs this bound before it.
    if (file.size() > std::numeric_limits<int>::max() ||
        !stbi_info_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, nullptr))
        return false;
    // The product is taken in 64 bits.
    return width > 0 && height > 0 && width <= PictureCodec::MAX_SIDE && height <= PictureCodec::MAX_SIDE &&
           std::int64_t{width} * height <= PictureCodec::MAX_PIXELS;
}

} // namespace glimmora
