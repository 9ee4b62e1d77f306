#include "foundation/tracking/MatomoTracker.h"

#include "platform/System.h"
#include "runtime/core/Requests.h"
#include "runtime/core/Run.h"
#include "runtime/core/Url.h"

#include <fmt/compile.h>

namespace glimmora {

namespace {

/// Matomo wants a whole address for a page, and an application has no host of its own.
constexpr const char* ORIGIN = "http://glimmora";

/// Sixteen hex digits.
std::string newVisitorId()
{
    System& system = platform().system();
    return fmt::format(FMT_COMPILE("{:08x}{:08x}"), system.entropy(), system.entropy());
}

} // namespace

MatomoTracker::MatomoTracker(std::string endpoint, std::string siteId)
    : endpoint_(std::move(endpoint)), siteId_(std::move(siteId)), visitorId_(newVisitorId())
{
}

void MatomoTracker::trackPageview(const std::string& path)
{
    const UrlVariables view{
        {"idsite", siteId_},
        {"rec", "1"},
        {"apiv", "1"},
        {"url", ORIGIN + path},
        {"action_name", decodeUriComponent(path.substr(1))},
        {"_id", visitorId_},
        {"rand", std::to_string(++views_)}, // keeps a repeated view out of caches
        {"send_image", "0"},
    };
    fetch({.url = withQuery(endpoint_, view)}, {this, [] {}});
}

} // namespace glimmora
