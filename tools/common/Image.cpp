/*
 * Paints a picture on several threads, then converts it to bytes and encodes it in memory before
 * writing the file.
 */
#include "common/Image.h"

#include "common/Files.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace glimmora::tools {

Image::Image(int width, int height, const std::function<glm::vec3(int, int)>& shade)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height)
{
    // Each thread claims the next unpainted row, so no two write the same pixel. The threads are
    // declared after the counter and so are joined before it goes.
    std::atomic<int> nextRow = 0;
    std::vector<std::jthread> painters;
    // `hardware_concurrency` may give 0, and one painter is still needed.
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
        painters.emplace_back([&] {
            for (int y = nextRow++; y < height; y = nextRow++)
                for (int x = 0; x < width; ++x)
                    pixels_[y * width + x] = shade(x, y);
        });
}

glm::vec3 Image::at(int x, int y) const
{
    return pixels_[std::clamp(y, 0, height_ - 1) * width_ + std::clamp(x, 0, width_ - 1)];
}

void Image::save(const std::filesystem::path& path, int quality) const
{
    constexpr int CHANNELS = 3;
    std::vector<unsigned char> levels;
    // Values outside 0 to 1 are clamped, since they would not fit a byte; 0.5 becomes 128.
    for (const glm::vec3& pixel : pixels_)
        for (int channel = 0; channel < CHANNELS; ++channel)
            levels.push_back(static_cast<unsigned char>(std::lround(std::clamp(pixel[channel], 0.f, 1.f) * 255)));

    std::string file;
    // The encoder may deliver its output in several pieces, so each is appended.
    const auto append = [](void* target, void* bytes, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), size);
    };
    // Any suffix but ".png" gives a JPEG.
    if (path.extension() == ".png")
        stbi_write_png_to_func(append, &file, width_, height_, CHANNELS, levels.data(), 0);
    else
        stbi_write_jpg_to_func(append, &file, width_, height_, CHANNELS, levels.data(), quality);
    writeFile(path, file);
}

} // namespace glimmora::tools
