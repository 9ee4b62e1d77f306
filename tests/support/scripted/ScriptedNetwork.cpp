/*
 * Plays the server side for tests. A request is looked up first among the scripted responders,
 * then among the laid-over files, and last in the built site folder. New rules go to the front of
 * their list and lookups stop at the first match, so the latest rule wins. Sending notes the
 * request and adds two jobs: one waits on the scripted clock and fills a shared reply, the other
 * hands that reply to the caller.
 */
#include "support/scripted/ScriptedNetwork.h"

#include "runtime/core/Url.h"
#include "support/scripted/Files.h"
#include "support/scripted/ScriptedSystem.h"

namespace glimmora {

namespace {

// A plain substring search, so an empty text covers each request.
bool covers(std::string_view part, const HttpRequest& request)
{
    return request.url.find(part) != std::string::npos;
}

// The pointer leads into the deque itself. It stays valid when a rule is added at the front, so a
// responder may script further rules while it runs.
template <class T>
const T* ruleFor(const std::deque<std::pair<std::string, T>>& rules, const HttpRequest& request)
{
    for (const auto& [part, rule] : rules)
        if (covers(part, request))
            return &rule;
    return nullptr;
}

} // namespace

std::vector<HttpRequest> ScriptedNetwork::requestsTo(std::string_view part) const
{
    auto found = requests;
    std::erase_if(found, [&](const HttpRequest& request) { return !covers(part, request); });
    return found;
}

void ScriptedNetwork::respond(std::string part, Responder responder)
{
    // The order of calls matters: a broad text added after a narrow one hides it. With "a/b"
    // scripted first and "a" second, a request for "a/b" gets the rule of "a".
    responders_.emplace_front(std::move(part), std::move(responder));
}

void ScriptedNetwork::reply(std::string part, std::string_view body, int status)
{
    respond(std::move(part), [reply = replyWithStatus(status, toBytes(body))](auto&) { return reply; });
}

void ScriptedNetwork::fail(std::string part, int status)
{
    respond(std::move(part), [status](auto&) { return status ? replyWithStatus(status) : failedReply("no answer"); });
}

void ScriptedNetwork::delay(std::string part, double seconds)
{
    delays_.emplace_front(std::move(part), seconds);
}

void ScriptedNetwork::hold(std::string part)
{
    // No wait ever reaches infinity, so a held request ends only by its time-out or by a newer
    // delay rule, such as the 0 that release() puts in front.
    delay(std::move(part), std::numeric_limits<double>::infinity());
}

HttpReply ScriptedNetwork::answer(const HttpRequest& request) const
{
    if (const Responder* responder = ruleFor(responders_, request))
        return (*responder)(request);

    // An address outside the application folder has no path and is looked up by its full text,
    // which is how a dialog's address finds its file.
    const auto path = applicationPath(request.url);
    if (const auto file = files.find(path.value_or(request.url)); file != files.end())
        return replyWithStatus(200, file->second);
    if (!path)
        return isWebAddress(request.url) ? failedReply("no such server") : refusedReply();
    auto content = readFile(SITE_DIR "/" + *path);
    return content ? replyWithStatus(200, std::move(*content)) : replyWithStatus(404);
}

PendingPtr ScriptedNetwork::send(HttpRequest request, OnReply onReply, OnProgress onProgress)
{
    requests.push_back(request);
    const double sent = system_.elapsedMilliseconds;
    const auto reply = std::make_shared<std::optional<HttpReply>>();

    // Progress is a job of its own, ahead of the reply, so that both come in one frame and it can cancel the other.
    const std::shared_ptr<Pending> arrival = jobs_.add([=, this] {
        // Clock values are in milliseconds, delays and time-outs in seconds: sent at 1000 and now
        // at 3500 makes 2.5.
        const double waited = (system_.elapsedMilliseconds - sent) / 1000;
        // The rule is looked up again at each run, so that hold() and release() also reach
        // requests under way. The delay is tested before the time-out: if both have passed by the
        // same run, the request is answered. Without a delay rule the time-out plays no part.
        const double* delay = ruleFor(delays_, request);
        if (!delay || waited >= *delay)
            *reply = answer(request);
        else if (waited >= request.timeout)
            *reply = failedReply("no answer in time");
        else
            return false;
        if (onProgress && (*reply)->ok())
            onProgress((*reply)->body.size(), (*reply)->body.size());
        return true;
    });
    // Holding the first job's handle in the second leaves the caller a single handle for both.
    return jobs_.add([arrival, reply, onReply = std::move(onReply)] {
        if (!*reply)
            return false;
        onReply(std::move(**reply));
        return true;
    });
}

PendingPtr ScriptedNetwork::writeApplicationFile(std::string path, Bytes content, OnReply onReply)
{
    const auto place = applicationPath(path);
    if (!place)
        return jobs_.later(std::move(onReply), refusedReply());
    if (!writable)
        return jobs_.later(std::move(onReply), failedReply("the application folder cannot be written"));
    // The file is stored before the reply is queued, so a request answered in the meantime already
    // finds the new content.
    files[*place] = std::move(content);
    return jobs_.later(std::move(onReply), replyWithStatus(200));
}

} // namespace glimmora
