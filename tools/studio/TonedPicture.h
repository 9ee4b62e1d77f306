#pragma once

#include <glm/glm.hpp>

#include <filesystem>
#include <functional>
#include <vector>

namespace glimmora::tools {

/// The colour, 0xRRGGBB, that a print takes where its brightest channel has that colour's. Darkest first.
using Toning = std::vector<unsigned>;

/// The brightness, 0 to 1, at a place measured in picture heights from the middle, with y up.
using Exposure = std::function<float(glm::vec2)>;

/// Writes a dithered PNG with one palette entry for each level: as smooth as full colour, at a third of the size.
void writeTonedPicture(const std::filesystem::path& path, glm::ivec2 size, const Exposure& exposure,
                       const Toning& toning);

} // namespace glimmora::tools
