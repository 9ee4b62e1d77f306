#include "runtime/files/ApplicationFolder.h"

#include "runtime/files/AtomicFile.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace glimmora {

namespace fs = std::filesystem;

ApplicationFolder::ApplicationFolder(const fs::path& root)
{
    if (!fs::is_directory(root))
        throw std::runtime_error("There is no folder " + root.string());
    root_ = fs::canonical(root);
}

std::optional<fs::path> ApplicationFolder::resolve(std::string_view path) const
{
    if (path.find('\0') != std::string_view::npos)
        return std::nullopt;

    // Dots go first: links are followed only up to the first name that is missing, and ".." could undo that name.
    std::error_code error;
    fs::path place = fs::weakly_canonical((root_ / path).lexically_normal(), error);
    if (error || std::mismatch(root_.begin(), root_.end(), place.begin(), place.end()).first != root_.end())
        return std::nullopt;
    return place;
}

void ApplicationFolder::save(std::string_view path, std::string_view bytes) const
{
    const auto place = resolve(path);
    if (!place)
        throw std::runtime_error(std::string(path) + " is outside the application folder");

    // The source goes first: if that fails, no copy is left that looks saved until the next build.
    const fs::path source = fs::path(root_.string() + "-sources") / place->lexically_relative(root_);
    if (fs::is_regular_file(source))
        replaceFile(source, bytes);

    fs::create_directories(place->parent_path());
    replaceFile(*place, bytes);
}

} // namespace glimmora
