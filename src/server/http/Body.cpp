/*
 * Hands out a response's bytes in pieces, from a shared string or an open file, while offset_ and
 * size_ track what is left.
 */
#include "server/http/Body.h"

#include <algorithm>
#include <stdexcept>

namespace glimmora::server {

Body::Body(std::string bytes) : Body(std::make_shared<const std::string>(std::move(bytes))) {}

// size_ can read bytes_ because the class declares bytes_ first; the pointer must not be null.
Body::Body(std::shared_ptr<const std::string> bytes) : bytes_(std::move(bytes)), size_(bytes_->size()) {}

Body::Body(FileDescriptor file, std::uint64_t offset, std::uint64_t size)
    : file_(std::move(file)), offset_(offset), size_(size)
{
}

std::string Body::take(std::uint64_t limit)
{
    // With a limit of 65536, a body of 150000 bytes gives 65536, 65536 and 18928.
    std::string piece(std::min(limit, size_), '\0');
    if (bytes_)
        bytes_->copy(piece.data(), piece.size(), offset_);
    else if (file_ &&
             ::pread(file_.get(), piece.data(), piece.size(), static_cast<off_t>(offset_)) != std::ssize(piece))
        throw std::runtime_error("A file was cut short while it was being sent");
    offset_ += piece.size();
    size_ -= piece.size();
    return piece;
}

} // namespace glimmora::server
