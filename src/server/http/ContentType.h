#pragma once

#include <filesystem>

namespace glimmora::server {

struct ContentType {
    const char* name;
    /// False for the formats that are compressed already.
    bool compressible = false;
};

/// The type that the file's extension stands for.
ContentType contentTypeOf(const std::filesystem::path& file);

} // namespace glimmora::server
