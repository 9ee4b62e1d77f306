#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace glimmora::tools {

/// The whole file. Throws when it cannot be read.
std::string readFile(const std::filesystem::path& path);

/// Writes the file, making its folder if need be. Throws when it cannot be written.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace glimmora::tools
