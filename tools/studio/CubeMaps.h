#pragma once

#include <filesystem>

namespace glimmora::tools {

/// Writes the six faces of the studio under "hard" and, seen through a diffuser, under "soft".
void writeCubeMaps(const std::filesystem::path& folder);

} // namespace glimmora::tools
