#include "server/site/ChannelPage.h"

namespace glimmora::server {
namespace {

// The address carries the user's token, so the page takes it out of the history before passing it on.
constexpr const char* PAGE = R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Glimmora</title>
<link rel="icon" href="data:,">
<body style="margin: 40vh 0 0; background: #000; color: #999; font: 16px sans-serif; text-align: center">
<p>You can close this window.</p>
<script>
const url = location.href;
history.replaceState(null, "", location.pathname);
(window.opener || window.parent).postMessage({ type: "glimmora-login", url }, location.origin);
</script>
</html>
)";

} // namespace

Response channelPage()
{
    Response response = Response::text(Status::OK, PAGE, "text/html; charset=utf-8");
    response.headers["Referrer-Policy"] = "no-referrer";
    return response;
}

} // namespace glimmora::server
