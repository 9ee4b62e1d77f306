/*
 * Reads and writes whole files as raw bytes, turning stream failures into exceptions.
 */
#include "common/Files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace glimmora::tools {

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

void writeFile(const std::filesystem::path& path, std::string_view bytes)
{
    // A bare file name has no folder to make.
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings a late write error to light, which the stream's destructor would hide.
    if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush())
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace glimmora::tools
