#pragma once

#include "music/score/Score.h"

#include <filesystem>

namespace glimmora::tools {

/// Reads the format of assets/songs/README.md. Throws, naming the file and the line, at the first mistake.
Score readScore(const std::filesystem::path& path);

} // namespace glimmora::tools
