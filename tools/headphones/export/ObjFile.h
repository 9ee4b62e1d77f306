#pragma once

#include "headphones/shapes/Mesh.h"

#include <filesystem>
#include <string>

namespace glimmora::tools {

/// A named mesh of one colour.
struct Part {
    std::string name;
    unsigned colour;
    Mesh mesh;
};

/// Writes the parts as the groups of an OBJ file, and their colours as an MTL file beside it.
void writeObj(const std::filesystem::path& path, const std::vector<Part>& parts);

} // namespace glimmora::tools
