#pragma once

#include <filesystem>

namespace glimmora::tools {

/// Writes the background of each lifestyle into the folder.
void writeBackgrounds(const std::filesystem::path& folder);

} // namespace glimmora::tools
