/*
 * Makes a new folder with a unique name under the system's temporary directory, and deletes it
 * with its contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace glimmora {

struct TemporaryFolder {
    TemporaryFolder()
    {
        std::string pattern = std::filesystem::temp_directory_path() / "glimmora-XXXXXX";
        path = mkdtemp(pattern.data());
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

} // namespace glimmora
