#pragma once

#include <glm/glm.hpp>

#include <filesystem>
#include <functional>
#include <vector>

namespace glimmora::tools {

/// An opaque picture with red, green and blue as reals, 0 to 1, in the encoding of the file that it becomes.
class Image {
public:
    /// Paints every pixel with `shade(x, y)`, which is called from several threads.
    Image(int width, int height, const std::function<glm::vec3(int, int)>& shade);

    int width() const { return width_; }
    int height() const { return height_; }

    /// The pixel, or the nearest one on the edge for a place outside.
    glm::vec3 at(int x, int y) const;

    /// Writes a PNG, or a JPEG of the given quality, as the path's suffix says.
    void save(const std::filesystem::path& path, int quality = 90) const;

private:
    int width_;
    int height_;
    std::vector<glm::vec3> pixels_;
};

} // namespace glimmora::tools
