#pragma once

#include "platform/Network.h"
#include "runtime/core/Callback.h"

namespace glimmora {

/// Sends a request that lasts until it is answered or the owner of `onReply` goes.
/// To cancel one sooner, ask the network directly and keep what it returns.
///
///     fetch({.url = path}, {this, &Loader::arrived});
void fetch(HttpRequest request, Callback<HttpReply> onReply, Callback<std::size_t, std::size_t> onProgress = {});

/// Forgets the answered requests and cancels those whose owners have gone. The application does this in every frame.
void dropAbandonedRequests();

} // namespace glimmora
