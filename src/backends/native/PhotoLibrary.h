#pragma once

#include "platform/Bytes.h"

#include <filesystem>

namespace glimmora {

/// The user's pictures folder, which stands in for a phone's photo library. It need not exist yet.
std::filesystem::path picturesFolder();

/// Saves a photo there as "name.jpg", or "name 2.jpg" and so on if that is taken. Throws std::system_error.
void addPhoto(const std::filesystem::path& name, ByteView content);

} // namespace glimmora
