#pragma once

#include "server/http/Request.h"
#include "server/http/Response.h"

#include <cstdint>
#include <functional>
#include <string>

namespace glimmora::server {

/// Runs on several worker threads at once, and may block. What it throws is logged and answered with status 500.
using Handler = std::function<Response(const Request&)>;

/// Serves HTTP/1.1 until SIGINT or SIGTERM, with every request bounded in size and time.
/// One client address holds at most `connectionsPerAddress` connections at once, and any more are closed as they
/// come; 0 sets no such limit. Calls `onListening` with the server's address once it takes connections.
/// Throws when it cannot listen.
void serveHttp(const std::string& host, std::uint16_t port, unsigned connectionsPerAddress, const Handler& handler,
               const std::function<void(const std::string& address)>& onListening);

} // namespace glimmora::server
