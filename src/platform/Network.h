#pragma once

#include "platform/Bytes.h"
#include "platform/Pending.h"

#include <functional>
#include <string>
#include <utility>

namespace glimmora {

struct HttpRequest {
    /// An http(s) address, or a path in the application folder. A path may hold blanks and backslashes.
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    Bytes body;
    /// Seconds without progress after which the request fails.
    double timeout = 30;
};

struct HttpReply {
    enum class Outcome {
        Ok,
        Failed,  ///< not there, no answer in time, or an error status
        Refused, ///< not allowed to be asked for at all, so that trying again is pointless
    };

    Outcome outcome = Outcome::Failed;
    int status = 0; ///< 0 where no server answered
    Bytes body;
    std::string error; ///< why, in words that never hold the address's query

    bool ok() const { return outcome == Outcome::Ok; }
    /// The file is known not to exist, as opposed to being unreadable just now.
    bool missing() const { return status == 404; }
};

/// Reads application files and talks to servers.
class Network {
public:
    using OnReply = std::function<void(HttpReply)>;
    /// `total` is 0 where it is not known.
    using OnProgress = std::function<void(std::size_t loaded, std::size_t total)>;

    virtual ~Network() = default;

    /// `onReply` comes exactly once. A local file answers with the status 200 or 404, whatever the query.
    [[nodiscard]] virtual PendingPtr send(HttpRequest request, OnReply onReply, OnProgress onProgress = {}) = 0;

    /// Replaces a file of the application folder atomically. Fails where that folder cannot be written, as in a page.
    [[nodiscard]] virtual PendingPtr writeApplicationFile(std::string path, Bytes content, OnReply onReply) = 0;
};

} // namespace glimmora
