#pragma once

#include "music/score/Score.h"
#include "music/synth/Audio.h"

#include <filesystem>

namespace glimmora::tools {

/// Encodes the recording at the score's bit rate and with its tags. Throws when it cannot be written.
void writeMp3(const std::filesystem::path& path, const Audio& audio, const Score& score);

} // namespace glimmora::tools
