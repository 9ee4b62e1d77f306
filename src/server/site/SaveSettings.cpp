#include "server/site/SaveSettings.h"

#include "server/site/SettingsCheck.h"

#include <arpa/inet.h>
#include <boost/algorithm/string/predicate.hpp>

namespace glimmora::server {
namespace {

constexpr std::string_view SETTINGS_PATH = "assets/xml/settings.xml";

/// Any site can point its own name at this machine and so become the same origin (DNS rebinding).
/// Only a Host that no stranger controls counts: a numeric address, "localhost" or the name the server was given.
bool isOwnHost(std::string_view host, std::string_view listenHost)
{
    const bool bracketed = host.starts_with('[');
    const std::string name(bracketed ? host.substr(1, host.find(']') - 1) : host.substr(0, host.find(':')));
    in6_addr address{};
    return ::inet_pton(bracketed ? AF_INET6 : AF_INET, name.c_str(), &address) == 1 ||
           boost::iequals(name, "localhost") || boost::iequals(name, listenHost);
}

/// A browser names the origin of every POST; the windowed program has none.
bool isSameOrigin(const Request& request)
{
    return !request.headers.contains("origin") ||
           request.header("origin") == "http://" + std::string(request.header("host"));
}

} // namespace

Response saveSettings(const Request& request, const ApplicationFolder& site, std::string_view listenHost)
{
    if (!isOwnHost(request.header("host"), listenHost) || !isSameOrigin(request))
        return Response::text(Status::FORBIDDEN, "Settings can be saved only from this server's own pages.");
    if (!isSettingsDocument(request.body))
        return Response::text(Status::BAD_REQUEST, "That is not a settings document.");
    site.save(SETTINGS_PATH, request.body);
    return Response::text(Status::OK, "Saved.");
}

} // namespace glimmora::server
