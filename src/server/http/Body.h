#pragma once

#include "runtime/files/FileDescriptor.h"

#include <cstdint>
#include <memory>
#include <string>

namespace glimmora::server {

/// The bytes of a response: a text in memory, or a stretch of an open file that is read as it is sent.
class Body {
public:
    Body() = default;
    explicit Body(std::string bytes);
    explicit Body(std::shared_ptr<const std::string> bytes);
    Body(FileDescriptor file, std::uint64_t offset, std::uint64_t size);

    /// How many bytes have not been taken yet.
    std::uint64_t size() const { return size_; }

    /// Takes the next bytes: as many as are left, up to `limit`. Throws when the file no longer has them.
    std::string take(std::uint64_t limit);

private:
    std::shared_ptr<const std::string> bytes_;
    FileDescriptor file_;
    std::uint64_t offset_ = 0;
    std::uint64_t size_ = 0;
};

} // namespace glimmora::server
