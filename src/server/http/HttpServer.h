#pragma once

#include "server/http/Request.h"
#include "server/http/Response.h"

#include <cstdint>
#include <functional>
#include <string>

namespace glimmora::server {

/// Runs on several worker threads at once, and may block. What it throws is logged and answered with status 500.
using Handler = std::function<Response(const Request&)>;

/// What one client address, and all clients together, may hold of the server at once.
struct Limits {
    /// Where this is 0, an address is held to no share of connections nor of uploads.
    unsigned connectionsPerAddress;
    /// The bodies that requests under way have announced, together.
    std::uint64_t uploadBytes;
};

/// Serves HTTP/1.1 until SIGINT or SIGTERM, with every request bounded in size and time.
/// Connections from an address over its share are closed as they come. A request with a body over its address's share
/// of uploads, or over what is left of the room for all, is answered 503 before its body is read; one whose body finds
/// no memory is answered 503 too. Calls `onListening` with the server's address once it takes connections.
/// Throws when it cannot listen.
void serveHttp(const std::string& host, std::uint16_t port, const Limits& limits, const Handler& handler,
               const std::function<void(const std::string& address)>& onListening);

} // namespace glimmora::server
