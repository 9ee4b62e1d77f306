#pragma once

#include <filesystem>
#include <string_view>

// Both functions return only once the file is on disk, and throw std::system_error when it cannot be put there.
// No reader, and no crash, ever finds a part of the bytes under the file's name.

namespace glimmora {

/// Writes the file, in place of any that has its name.
void replaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Writes the file unless its name is taken, and says whether it did. Of several racing processes, one wins.
[[nodiscard]] bool createFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace glimmora
