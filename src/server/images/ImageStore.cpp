/*
 * Keeps pictures as files whose place follows from a directory and a key, with no index in memory.
 * placeOf joins its parts unchecked, so a key from outside must pass isKey first. hasFace and
 * resolve see to that themselves; addThumbnail does not, and relies on an earlier hasFace that
 * returned true.
 */
#include "server/images/ImageStore.h"

#include "runtime/files/AtomicFile.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace glimmora::server {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view KEY_CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr size_t LONGEST_KEY = 64;
/// 128 bits of chance, and a little more.
constexpr size_t NEW_KEY_LENGTH = 22;

// Neither dot nor slash is among the characters, so a key cannot lead out of its directory.
bool isKey(std::string_view text)
{
    return !text.empty() && text.size() <= LONGEST_KEY &&
           text.find_first_not_of(KEY_CHARACTERS) == std::string_view::npos;
}

std::string newKey()
{
    std::array<unsigned char, NEW_KEY_LENGTH> chance{};
    if (::getentropy(chance.data(), chance.size()) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot make a key");
    std::string key;
    // The 64 characters divide the 256 values of a byte evenly, so each is equally likely. A byte
    // of 200 gives 200 % 64 = 8, which is 'I'.
    for (const unsigned char byte : chance)
        key += KEY_CHARACTERS[byte % KEY_CHARACTERS.size()];
    return key;
}

} // namespace

ImageStore::ImageStore(fs::path folder) : folder_(std::move(folder))
{
    for (const std::string_view directory : {FACES, THUMBNAILS}) {
        std::error_code error;
        fs::create_directories(folder_ / directory, error);
        if (error)
            throw std::system_error(error, "Cannot make the data folder " + folder_.string());
    }
}

std::string ImageStore::addFace(std::string_view png) const
{
    for (;;) {
        std::string key = newKey();
        // False means that the name is taken, and another key is drawn.
        if (createFile(placeOf(FACES, key), png))
            return key;
    }
}

bool ImageStore::hasFace(std::string_view key) const
{
    return isKey(key) && fs::exists(placeOf(FACES, key));
}

bool ImageStore::addThumbnail(std::string_view key, std::string_view png) const
{
    return createFile(placeOf(THUMBNAILS, key), png);
}

std::optional<fs::path> ImageStore::resolve(std::string_view path) const
{
    const fs::path file(path);
    const std::string directory = file.parent_path();
    const std::string key = file.stem();
    // The directory must match as text: "processed/a.png" resolves, but "processed/../a.png" has
    // the parent "processed/.." and is refused.
    if ((directory != FACES && directory != THUMBNAILS) || !isKey(key) || file.extension() != ".png")
        return std::nullopt;
    return placeOf(directory, key);
}

fs::path ImageStore::placeOf(std::string_view directory, std::string_view key) const
{
    return folder_ / directory / (std::string(key) + ".png");
}

} // namespace glimmora::server
