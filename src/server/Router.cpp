/*
 * Chooses an answer from a request's path and method. Saving settings is settled first, in
 * answer() itself, and returns before the step that opens an answer to other origins; everything
 * else goes through answerAnyOrigin() and gets that step. What no earlier check claims ends in
 * sendFile(), which looks among the images before the site.
 */
#include "server/Router.h"

#include "server/images/SaveImage.h"
#include "server/site/ChannelPage.h"
#include "server/site/SaveSettings.h"

namespace glimmora::server {
namespace {

Response onlyAllowed(const char* methods)
{
    Response response = Response::text(Status::METHOD_NOT_ALLOWED, "That method is not allowed here.");
    response.headers["Allow"] = methods;
    return response;
}

Response preflight()
{
    return {Status::NO_CONTENT,
            {{"Access-Control-Allow-Methods", "GET, HEAD, POST"},
             {"Access-Control-Allow-Headers", "Content-Type, Range"},
             {"Access-Control-Max-Age", "7200"}}};
}

} // namespace

Router::Router(const Options& options) : options_(options), site_(options.site), images_(options.data) {}

Response Router::answer(const Request& request)
{
    if (request.path == "/save_settings.php") {
        if (!options_.allowSettingsSave)
            return Response::text(Status::FORBIDDEN, "The server was started without --allow-settings-save.");
        return request.method == "POST" ? saveSettings(request, site_, options_.host) : onlyAllowed("POST");
    }

    // The visualiser may be embedded in any site's page, and nothing else here depends on who asks.
    Response response = answerAnyOrigin(request);
    response.allowAnyOrigin();
    return response;
}

Response Router::answerAnyOrigin(const Request& request)
{
    // Browsers ask this ahead of many cross-origin requests, so it must come before the method
    // checks below, which would refuse it.
    if (request.method == "OPTIONS")
        return preflight();
    if (request.path == "/save_image.php")
        return request.method == "POST" ? saveImage(request, images_) : onlyAllowed("POST, OPTIONS");
    if (request.method != "GET" && request.method != "HEAD")
        return onlyAllowed("GET, HEAD, OPTIONS");
    if (request.path.ends_with("/channel.php"))
        return channelPage();
    return sendFile(request);
}

Response Router::sendFile(const Request& request)
{
    const std::string path = request.path.substr(1) + (request.path.ends_with('/') ? "index.html" : "");
    auto file = images_.resolve(path);
    // Tested on request.path, since path has lost its first slash: "/.git/config" contains "/.",
    // but ".git/config" does not. A hidden path is never looked up in the site.
    const bool hidden = request.path.find("/.") != std::string::npos;
    if (!file && !hidden)
        file = site_.resolve(path);
    return file ? files_.send(request, *file) : Response::notFound();
}

} // namespace glimmora::server
