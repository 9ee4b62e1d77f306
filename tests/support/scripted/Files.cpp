/*
 * Reads and writes whole files as bytes; siteFile builds on readFile and turns its empty result
 * into an exception.
 */
#include "support/scripted/Files.h"

#include <filesystem>
#include <fstream>

namespace glimmora {

namespace fs = std::filesystem;

std::optional<Bytes> readFile(const std::string& path)
{
    // A folder gives nullopt just as a missing path does, while an empty file gives empty content.
    if (!fs::is_regular_file(path))
        return std::nullopt;
    Bytes content(fs::file_size(path));
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(content.data()), std::ssize(content));
    return content;
}

Bytes siteFile(const std::string& path)
{
    if (auto content = readFile(SITE_DIR "/" + path))
        return std::move(*content);
    throw std::runtime_error("The application folder has no " + path + ": build the assets");
}

void writeFile(const std::string& path, ByteView content)
{
    // A bare file name has an empty parent path, which absolute turns into the current folder.
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream(path, std::ios::binary) << asText(content);
}

} // namespace glimmora
