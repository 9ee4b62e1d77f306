/*
 * Keeps each sent request in a list until its callback is empty, through being answered or losing
 * its owner, and a sweep then drops it.
 */
#include "runtime/core/Requests.h"

#include "runtime/core/Run.h"

#include <list>

namespace glimmora {
namespace {

struct Request {
    Callback<HttpReply> onReply;
    PendingPtr pending;
};

// A list, since the reply lambda refers to its entry while others come and go.
std::list<Request> requests;
const ResetAfterRun resetRequests{[] { requests.clear(); }};

} // namespace

void fetch(HttpRequest request, Callback<HttpReply> onReply, Callback<std::size_t, std::size_t> onProgress)
{
    Request& entry = requests.emplace_back(Request{std::move(onReply), nullptr});
    // Emptying `onReply` before the call marks the entry as done; erasing it is left to
    // dropAbandonedRequests().
    const auto answered = [&entry](HttpReply reply) { std::exchange(entry.onReply, {})(std::move(reply)); };
    entry.pending = platform().network().send(std::move(request), answered, std::move(onProgress));
}

void dropAbandonedRequests()
{
    requests.remove_if([](const Request& request) { return !request.onReply; });
}

} // namespace glimmora
