/*
 * Answers requests from curl for web addresses and from LocalFiles for the others. Everything
 * advances through jobs: a step that returns false runs again on a later turn, and one that
 * returns true is done. One lasting job drives all the transfers on the shared multi handle, while
 * each request's own job watches its Transfer and calls back.
 */
#include "backends/native/NativeNetwork.h"

#include "backends/common/Addresses.h"
#include "backends/native/Transfer.h"
#include "runtime/core/Url.h"

namespace glimmora {

namespace {

/// False while there is no reply yet.
bool deliverReply(Transfer& transfer, const Network::OnReply& onReply)
{
    auto reply = transfer.takeReply();
    if (reply)
        onReply(std::move(*reply));
    return reply.has_value();
}

} // namespace

NativeNetwork::NativeNetwork(Jobs& jobs, const LocalFiles& files)
    : jobs_(jobs), files_(files), multi_(curl_multi_init(), [](CURLM* multi) { curl_multi_cleanup(multi); })
{
    // This never returns true, so it goes on for as long as driving_ is held.
    driving_ = jobs_.add([this] {
        Transfer::drive(multi_.get());
        return false;
    });
}

PendingPtr NativeNetwork::send(HttpRequest request, OnReply onReply, OnProgress onProgress)
{
    if (isWebAddress(request.url))
        return transfer(std::move(request), std::move(onReply), std::move(onProgress));

    // The reply is kept between turns. A file of 5000 bytes with onProgress set gives
    // onProgress(5000, 5000) on the first turn and onReply on the next. A failure, or a request
    // without onProgress, is answered on the first turn.
    return jobs_.add([=, this, reply = std::optional<HttpReply>()]() mutable {
        if (!reply) {
            reply = readLocal(request);
            if (onProgress && reply->ok()) {
                onProgress(reply->body.size(), reply->body.size());
                return false;
            }
        }
        onReply(std::move(*reply));
        return true;
    });
}

PendingPtr NativeNetwork::transfer(HttpRequest request, OnReply onReply, OnProgress onProgress)
{
    const auto transfer = std::make_shared<Transfer>(multi_.get(), std::move(request));
    return jobs_.add([=, reported = std::size_t{0}]() mutable {
        // Progress goes before the reply: while the count has changed since the last report, the
        // reply waits for another turn. The caller therefore hears of the final count before
        // onReply.
        if (onProgress && transfer->loaded() != reported) {
            reported = transfer->loaded();
            onProgress(reported, transfer->total());
            return false;
        }
        return deliverReply(*transfer, onReply);
    });
}

PendingPtr NativeNetwork::download(const std::string& url, std::function<void(ByteView)> onPiece, OnReply onReply)
{
    if (!isWebAddress(url))
        return jobs_.later(std::move(onReply), refusedReply());

    const auto transfer = std::make_shared<Transfer>(multi_.get(), HttpRequest{.url = url});
    return jobs_.add([=] {
        // The reply is asked for only on a turn that finds no piece waiting, so onPiece has had
        // all the received bytes before onReply.
        if (const Bytes piece = transfer->takePiece(); !piece.empty()) {
            onPiece(piece);
            return false;
        }
        return deliverReply(*transfer, onReply);
    });
}

HttpReply NativeNetwork::readLocal(const HttpRequest& request) const
{
    const auto file = files_.resolve(request.url);
    if (!file)
        return refusedReply();
    if (request.method != "GET")
        return failedReply("a local file can only be read");
    if (auto content = LocalFiles::read(*file))
        return replyWithStatus(200, std::move(*content));

    std::error_code error;
    // Reading gives no reason for its failure, so the path is looked at again to tell a missing
    // file, a 404, from one that is there but unreadable.
    const bool missing = std::filesystem::status(*file, error).type() == std::filesystem::file_type::not_found;
    return missing ? replyWithStatus(404) : failedReply("the file cannot be read");
}

PendingPtr NativeNetwork::writeApplicationFile(std::string path, Bytes content, OnReply onReply)
{
    const auto place = applicationPath(path);
    if (!place || !files_.folder().resolve(*place))
        return jobs_.later(std::move(onReply), refusedReply());
    try {
        // The file is written during this call, and only the reply comes through a job. Dropping
        // the returned handle does not undo the write.
        files_.folder().save(*place, asText(content));
    } catch (const std::runtime_error& error) {
        return jobs_.later(std::move(onReply), failedReply(error.what()));
    }
    return jobs_.later(std::move(onReply), replyWithStatus(200));
}

} // namespace glimmora
