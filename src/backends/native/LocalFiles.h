#pragma once

#include "platform/Bytes.h"
#include "runtime/files/ApplicationFolder.h"

#include <map>
#include <string>

namespace glimmora {

/// The files that the program may open: those of the application folder, and those that the user has picked.
class LocalFiles {
public:
    explicit LocalFiles(const std::filesystem::path& applicationFolder) : folder_(applicationFolder) {}

    const ApplicationFolder& folder() const { return folder_; }

    /// Gives a file that the user has picked an address.
    std::string admit(const std::filesystem::path& file);
    /// Where an address leads, whether or not a file is there. Nothing for any other address.
    std::optional<std::filesystem::path> resolve(const std::string& url) const;

    /// Nothing for what is no regular file, cannot be read, or is larger than MAX_SIZE.
    static std::optional<Bytes> read(const std::filesystem::path& file);

    /// The most that is ever read into memory in one piece.
    static constexpr std::size_t MAX_SIZE = std::size_t{512} << 20;

private:
    ApplicationFolder folder_;
    std::map<std::string, std::filesystem::path> picked_;
};

} // namespace glimmora
