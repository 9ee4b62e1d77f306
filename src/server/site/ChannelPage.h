#pragma once

#include "server/http/Response.h"

namespace glimmora::server {

/// "channel.php", where the social network's login ends. The page posts {type: "glimmora-login", url: <its own
/// address>} to the window that opened or frames it, provided that window is of the same origin.
Response channelPage();

} // namespace glimmora::server
