#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace glimmora::server {

/// The shared pictures, as files "<directory>/<key>.png" that never change once they are there.
/// All state is in the data folder, so any number of threads and servers can share one.
/// An addition returns once the picture is on disk, and throws when it cannot be put there.
class ImageStore {
public:
    static constexpr std::string_view FACES = "processed";
    static constexpr std::string_view THUMBNAILS = "thumbs";

    /// Makes the folders that are missing, or throws.
    explicit ImageStore(std::filesystem::path folder);

    /// Stores a face under a new, unguessable key, which it returns.
    std::string addFace(std::string_view png) const;

    bool hasFace(std::string_view key) const;

    /// Stores the thumbnail of a face for which `hasFace` holds. False when it has one already.
    [[nodiscard]] bool addThumbnail(std::string_view key, std::string_view png) const;

    /// The place of "<directory>/<key>.png", whether or not a picture is there; none for a path of any other form.
    std::optional<std::filesystem::path> resolve(std::string_view path) const;

private:
    std::filesystem::path placeOf(std::string_view directory, std::string_view key) const;

    std::filesystem::path folder_;
};

} // namespace glimmora::server
