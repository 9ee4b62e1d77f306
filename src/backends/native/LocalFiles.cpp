/*
 * Turns addresses into paths, looking among the picked files first and then in the application
 * folder, and reads whole files into memory.
 */
#include "backends/native/LocalFiles.h"

#include "backends/common/Addresses.h"

#include <fstream>

namespace glimmora {

namespace fs = std::filesystem;

std::string LocalFiles::admit(const fs::path& file)
{
    // Entries are never removed, so the count is always a fresh number: "picked:0", then
    // "picked:1".
    const std::string url = "picked:" + std::to_string(picked_.size());
    picked_[url] = file;
    return url;
}

std::optional<fs::path> LocalFiles::resolve(const std::string& url) const
{
    if (const auto picked = picked_.find(url); picked != picked_.end())
        return picked->second;
    const auto path = applicationPath(url);
    return path ? folder_.resolve(*path) : std::nullopt;
}

std::optional<Bytes> LocalFiles::read(const fs::path& file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > MAX_SIZE)
        return std::nullopt;

    Bytes content(size);
    // A file that has shrunk since it was measured fails here.
    if (!std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(content.data()), std::ssize(content)))
        return std::nullopt;
    return content;
}

} // namespace glimmora
