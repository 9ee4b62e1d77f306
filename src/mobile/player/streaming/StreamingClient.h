#pragma once

#include "mobile/player/common/TrackEntry.h"
#include "mobile/player/streaming/OAuth.h"
#include "platform/Pending.h"
#include "runtime/core/Callback.h"

#include <optional>

namespace glimmora {

/// Talks to the streaming service that the options name. Destroying what a request returns cancels it.
/// Only signatures made with the secret ever leave it.
class StreamingClient : public Owner {
public:
    StreamingClient();

    /// Whether there is such a service.
    bool isAvailable() const { return isWebAddress(api_); }

    /// Reports whether a token was granted. Nothing needs the token itself.
    [[nodiscard]] PendingPtr requestToken(Callback<bool> onDone);
    /// Reports the tracks that answer the query, or nothing for a failure and for a reply that is no list.
    [[nodiscard]] PendingPtr requestTracks(const UrlVariables& query, Callback<std::optional<TrackEntries>> onDone);

    /// Where a track of the service can be played from.
    std::string streamAddress(std::string_view streamUrl) const;

private:
    std::string api_;
    OAuthConsumer consumer_;
};

} // namespace glimmora
