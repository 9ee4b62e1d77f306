#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace glimmora {

/// The folder of the pages, programs and assets. No path given to it leads outside, by ".." or by a link.
class ApplicationFolder {
public:
    /// Throws std::runtime_error when there is no such folder.
    explicit ApplicationFolder(const std::filesystem::path& root);

    /// Where a relative path leads, whether or not a file is there; none when that is outside the folder.
    std::optional<std::filesystem::path> resolve(std::string_view path) const;

    /// Replaces a file atomically. Throws std::runtime_error when it cannot.
    ///
    /// In a development tree the link "<folder>-sources" leads to the repository. A file that has the same path
    /// there is replaced too, so that the next build keeps the edit.
    void save(std::string_view path, std::string_view bytes) const;

private:
    std::filesystem::path root_;
};

} // namespace glimmora
