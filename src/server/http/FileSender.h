#pragma once

#include "server/http/GzipCache.h"
#include "server/http/Request.h"
#include "server/http/Response.h"

#include <filesystem>

namespace glimmora::server {

/// Answers a GET with a file: whole, gzipped, a range of it, or word that the client's copy is still good.
class FileSender {
public:
    /// The caller vouches for the path. May be called from several threads at once.
    Response send(const Request& request, const std::filesystem::path& path);

private:
    GzipCache cache_;
};

} // namespace glimmora::server
