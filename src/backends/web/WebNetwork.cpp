/*
 * Sends requests through a script object and turns each result into an HttpReply. `send` first
 * resolves the address: a refused one is answered in a later turn of the page, and any other
 * becomes a Fetch, which owns both callbacks and is returned to the caller as the pending task.
 */
#include "backends/web/WebNetwork.h"

#include "backends/common/Addresses.h"

namespace glimmora {

namespace {

HttpReply replyFrom(const val& result)
{
    if (result["error"].isString())
        return failedReply(result["error"].as<std::string>());
    try {
        // Copying a large body into program memory can run out of it. That becomes a failed reply,
        // so the caller still gets its answer.
        return replyWithStatus(result["status"].as<int>(), bytesFromScript(result["body"]));
    } catch (const std::bad_alloc&) {
        return failedReply("too large");
    }
}

struct Fetch final : ScriptTask {
    Fetch(Network::OnReply onReply, Network::OnProgress onProgress)
        : ScriptTask([onReply = std::move(onReply)](const val& result) { onReply(replyFrom(result)); }),
          progress([onProgress = std::move(onProgress)](const val& sizes) {
              if (onProgress)
                  onProgress(sizes[0].as<std::size_t>(), sizes[1].as<std::size_t>());
          })
    {
    }

    // Kept in the task, so that it lives as long as the transfer that calls it.
    ScriptFunction progress;
};

} // namespace

PendingPtr WebNetwork::send(HttpRequest request, OnReply onReply, OnProgress onProgress)
{
    const auto url = files_.resolve(request.url);
    if (!url)
        return replyLater(refusedReply(), std::move(onReply));

    val headers = val::object();
    for (const auto& [name, value] : request.headers)
        headers.set(name, value);
    val options = val::object();
    options.set("method", request.method);
    options.set("headers", headers);
    // A browser's fetch throws when a GET carries a body.
    if (request.method != "GET")
        options.set("body", toScript(request.body));

    auto fetch = std::make_unique<Fetch>(std::move(onReply), std::move(onProgress));
    fetch->begin(script_, "send", *url, options, request.timeout, fetch->progress.value());
    return fetch;
}

PendingPtr WebNetwork::writeApplicationFile(std::string, Bytes, OnReply onReply)
{
    return replyLater(failedReply("a page cannot write to its application folder"), std::move(onReply));
}

PendingPtr WebNetwork::replyLater(HttpReply reply, OnReply onReply)
{
    return later([=] { onReply(reply); });
}

PendingPtr WebNetwork::later(std::function<void()> work)
{
    return beginScriptTask([work = std::move(work)](const val&) { work(); }, script_, "nextTurn");
}

} // namespace glimmora
