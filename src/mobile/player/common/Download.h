#pragma once

#include "platform/Network.h"
#include "runtime/core/Callback.h"

#include <optional>

namespace glimmora {

/// Asks a server that need not mean well. Reports the reply's body, or nothing for a failure and for a reply that
/// grows beyond `maxSize` bytes. Destroying the result cancels the request.
[[nodiscard]] PendingPtr download(HttpRequest request, std::size_t maxSize, Callback<std::optional<Bytes>> onDone);

} // namespace glimmora
