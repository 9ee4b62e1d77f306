#pragma once

#include "backends/common/Addresses.h"
#include "backends/common/Jobs.h"

#include <deque>
#include <map>

namespace glimmora {

class ScriptedSystem;

/// Serves the built application folder, and whatever a test scripts. Any other server is unreachable.
/// A reply takes one frame. A rule covers the addresses that contain its text, and the latest rule that fits holds.
class ScriptedNetwork final : public Network {
public:
    using Responder = std::function<HttpReply(const HttpRequest&)>;

    ScriptedNetwork(Jobs& jobs, const ScriptedSystem& system) : jobs_(jobs), system_(system) {}

    /// Every request so far, oldest first.
    std::vector<HttpRequest> requests;
    /// Files by path or by a dialog's address, laid over the application folder. What the program writes ends here.
    std::map<std::string, Bytes> files;
    bool writable = true;

    std::vector<HttpRequest> requestsTo(std::string_view part) const;

    void respond(std::string part, Responder responder);
    void reply(std::string part, std::string_view body, int status = 200);
    void reply(std::string part, ByteView body, int status = 200) { reply(std::move(part), asText(body), status); }
    /// With the status 0, no server answers.
    void fail(std::string part, int status = 0);
    /// A reply that would come later than the request's time-out is a failure at that time.
    void delay(std::string part, double seconds);
    /// Keeps the replies back, those under way included, until they are released or time out.
    void hold(std::string part);
    void release(std::string part) { delay(std::move(part), 0); }

    /// What a request would be answered with, without noting or delaying it.
    HttpReply answer(const HttpRequest& request) const;

    PendingPtr send(HttpRequest request, OnReply onReply, OnProgress onProgress = {}) override;
    PendingPtr writeApplicationFile(std::string path, Bytes content, OnReply onReply) override;

private:
    template <class T>
    using Rules = std::deque<std::pair<std::string, T>>;

    Jobs& jobs_;
    const ScriptedSystem& system_;
    Rules<Responder> responders_;
    Rules<double> delays_;
};

} // namespace glimmora
