/*
 * Wraps a network request so that the caller receives either the whole body or nothing, and stops
 * an oversized reply while it is still arriving.
 */
#include "mobile/player/common/Download.h"

#include "runtime/core/Run.h"

namespace glimmora {
namespace {

class Download : public Pending, public Owner {
public:
    Download(HttpRequest request, std::size_t maxSize, Callback<std::optional<Bytes>> onDone)
        : maxSize_(maxSize), onDone_(std::move(onDone)),
          transfer_(platform().network().send(std::move(request), Callback<HttpReply>(this, &Download::onReply),
                                              Callback<std::size_t, std::size_t>(this, &Download::onProgress)))
    {
    }

private:
    void onReply(HttpReply reply)
    {
        // Tested here too, so that the limit holds even without an earlier progress report.
        const bool usable = reply.ok() && reply.body.size() <= maxSize_;
        onDone_(usable ? std::optional(std::move(reply.body)) : std::nullopt);
    }

    void onProgress(std::size_t loaded, std::size_t total)
    {
        if (loaded <= maxSize_ && total <= maxSize_)
            return;
        transfer_.reset();
        onDone_(std::nullopt);
    }

    std::size_t maxSize_;
    Callback<std::optional<Bytes>> onDone_;
    // Declared last, so that the limit and the callback exist before the request starts, and
    // outlive it on destruction.
    PendingPtr transfer_;
};

} // namespace

PendingPtr download(HttpRequest request, std::size_t maxSize, Callback<std::optional<Bytes>> onDone)
{
    return std::make_unique<Download>(std::move(request), maxSize, std::move(onDone));
}

} // namespace glimmora
