/*
 * Samples a brightness function at each pixel and dithers it to one of 256 levels, which is stored
 * as a palette index. The toning shapes only the palette, so index and palette must agree that
 * level n means brightness n / 255.
 */
#include "studio/TonedPicture.h"

#include "common/Colour.h"
#include "common/Files.h"
#include "common/Image.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace glimmora::tools {
namespace {

constexpr int LEVELS = 256;

float brightness(unsigned colour)
{
    const glm::vec3 channels = rgb(colour);
    return std::max({channels.r, channels.g, channels.b});
}

std::vector<png_byte> paletteOf(const Toning& toning)
{
    std::vector<png_byte> palette;
    for (int level = 0; level < LEVELS; ++level) {
        const float wanted = level / (LEVELS - 1.f);
        // Leaving both ends out of the search keeps above[-1] and *above valid, given two or more
        // tones in rising brightness.
        const auto above = std::ranges::lower_bound(toning.begin() + 1, toning.end() - 1, wanted, {}, brightness);
        const float from = brightness(above[-1]), to = brightness(*above);
        // Past the last tone the clamp holds its colour: with final tones at 108 and 196, level
        // 220 gives 112 / 88, cut to 1.
        const glm::vec3 colour =
            glm::mix(rgb(above[-1]), rgb(*above), std::clamp((wanted - from) / (to - from), 0.f, 1.f));
        for (int channel = 0; channel < 3; ++channel)
            palette.push_back(static_cast<png_byte>(std::lround(colour[channel] * 255)));
    }
    return palette;
}

} // namespace

void writeTonedPicture(const std::filesystem::path& path, glm::ivec2 size, const Exposure& exposure,
                       const Toning& toning)
{
    const Image exposed(size.x, size.y, [&](int x, int y) {
        return glm::vec3(exposure(glm::vec2(x - size.x / 2, size.y / 2 - y) / static_cast<float>(size.y)));
    });
    // The default seed repeats the same grain on every run.
    std::mt19937 random;
    std::vector<png_byte> levels;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const float dither = static_cast<float>(random() % 1024) / 1024;
            // The cast truncates, so 10.25 becomes 11 about a quarter of the time, and full
            // brightness stays at 255 because dither is below 1.
            levels.push_back(static_cast<png_byte>(std::clamp(exposed.at(x, y).r, 0.f, 1.f) * (LEVELS - 1) + dither));
        }

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(size.x),
                    .height = static_cast<png_uint_32>(size.y),
                    .format = PNG_FORMAT_RGB_COLORMAP,
                    .colormap_entries = LEVELS};
    // An upper bound, which the write replaces with the length used.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(length, '\0');
    if (!png_image_write_to_memory(&image, file.data(), &length, 0, levels.data(), 0, paletteOf(toning).data()))
        throw std::runtime_error(image.message);
    file.resize(length);
    writeFile(path, file);
}

} // namespace glimmora::tools
