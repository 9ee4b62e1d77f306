/*
 * Finds the pictures folder from the desktop's settings and saves photos into it under names that
 * createFile accepts. The folder is looked up again for each photo, so a changed setting counts
 * from the next one.
 */
#include "backends/native/PhotoLibrary.h"

#include "runtime/files/AtomicFile.h"

#include <cstdlib>
#include <fstream>

namespace glimmora {

namespace fs = std::filesystem;

namespace {

fs::path folderFrom(const char* variable, const fs::path& otherwise)
{
    const char* value = std::getenv(variable);
    return value && *value ? value : otherwise;
}

} // namespace

fs::path picturesFolder()
{
    constexpr std::string_view ENTRY = "XDG_PICTURES_DIR=\"", HOME = "$HOME/";
    const fs::path home = folderFrom("HOME", ".");

    std::ifstream entries(folderFrom("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(entries, line);) {
        if (!line.starts_with(ENTRY))
            continue;
        // "$HOME/Photos" becomes "Photos" below the home folder. Without a closing quote rfind
        // meets the opening one, the length wraps round to npos, and the rest of the line is
        // taken.
        const std::string folder = line.substr(ENTRY.size(), line.rfind('"') - ENTRY.size());
        return folder.starts_with(HOME) ? home / folder.substr(HOME.size()) : fs::path(folder);
    }
    return home / "Pictures";
}

void addPhoto(const fs::path& name, ByteView content)
{
    const fs::path folder = picturesFolder();
    fs::create_directories(folder);

    fs::path file = name.filename();
    // Each try starts from the original stem, so "cat.jpg" is followed by "cat 2.jpg" and "cat
    // 3.jpg", not "cat 2 3.jpg".
    for (int number = 2; !createFile(folder / file, asText(content)); ++number)
        file = name.stem().string() + ' ' + std::to_string(number) + name.extension().string();
}

} // namespace glimmora
