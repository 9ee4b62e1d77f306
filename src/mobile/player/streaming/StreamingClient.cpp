/*
 * Builds the signed requests to the streaming service and reduces each reply to what the caller
 * needs. Both requests run the same way: join a path to api_, have oauthSigned add the OAuth
 * fields, then hand the download a callback bound to this client. A stream address is only put
 * together, and nothing is sent for it.
 */
#include "mobile/player/streaming/StreamingClient.h"

#include "mobile/player/common/Download.h"
#include "mobile/player/streaming/TrackReply.h"
#include "platform/Options.h"
#include "runtime/core/Run.h"

namespace glimmora {
namespace {

/// Several times a full page of tracks.
constexpr std::size_t MAX_REPLY_SIZE = 1 << 20;
/// The user can only watch the spinner meanwhile.
constexpr double TIMEOUT = 15;

} // namespace

StreamingClient::StreamingClient()
    : api_(platform().options().streamingApi), consumer_{platform().options().streamingClientId,
                                                         platform().options().streamingClientSecret}
{
    // With the slash in place, a base ending in "v1" gives "v1/tracks.json" when a path is
    // appended.
    if (!api_.ends_with('/'))
        api_ += '/';
}

PendingPtr StreamingClient::requestToken(Callback<bool> onDone)
{
    const std::string address = api_ + "oauth/request_token";
    // The signature covers these fields, so the body must be encoded from the returned set and not
    // extended afterwards.
    const UrlVariables fields =
        oauthSigned("POST", address, {{"oauth_version", "1.0"}, {"oauth_callback", "oob"}}, consumer_);
    return download({.url = address,
                     .method = "POST",
                     .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                     .body = toBytes(encodeVariables(fields)),
                     .timeout = TIMEOUT},
                    MAX_REPLY_SIZE, {this, [onDone](const std::optional<Bytes>& reply) { onDone(reply.has_value()); }});
}

PendingPtr StreamingClient::requestTracks(const UrlVariables& query, Callback<std::optional<TrackEntries>> onDone)
{
    // Unlike plain OAuth, the service leaves the query itself out of the signature.
    const std::string address = api_ + "tracks.json";
    // The inner call appends the search and the outer one the OAuth fields, signed over an empty
    // parameter list.
    const std::string url = withQuery(withQuery(address, query), oauthSigned("GET", address, {}, consumer_));
    const auto read = [onDone](const std::optional<Bytes>& reply) {
        // An empty array still counts as an answer and arrives as an empty list, not as nothing.
        onDone(reply ? readTracks(asText(*reply)) : std::nullopt);
    };
    return download({.url = url, .timeout = TIMEOUT}, MAX_REPLY_SIZE, {this, read});
}

std::string StreamingClient::streamAddress(std::string_view streamUrl) const
{
    return withQuery(streamUrl, {{"client_id", consumer_.key}});
}

} // namespace glimmora
