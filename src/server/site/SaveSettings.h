#pragma once

#include "runtime/files/ApplicationFolder.h"
#include "server/http/Request.h"
#include "server/http/Response.h"

namespace glimmora::server {

/// Answers a POST to "save_settings.php", whose body replaces the site's settings document.
/// `listenHost` is the name or address that the server was told to listen on.
/// A refusal has an error status, and a reason fit to show to the user as its body.
Response saveSettings(const Request& request, const ApplicationFolder& site, std::string_view listenHost);

} // namespace glimmora::server
