#pragma once

#include "platform/Network.h"

#include <optional>

namespace glimmora {

/// The file that an address names in the application folder: "assets\\a b.png?7" gives "assets/a b.png".
/// Nothing for an address that has a scheme, starts at the root or climbs out of the folder.
std::optional<std::string> applicationPath(std::string_view url);

/// The reply that a status stands for.
HttpReply replyWithStatus(int status, Bytes body = {});
HttpReply failedReply(std::string why);
/// The reply to an address that may not be asked for.
HttpReply refusedReply();

} // namespace glimmora
