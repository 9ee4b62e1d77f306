#include "backends/web/PageFiles.h"

#include "backends/common/Addresses.h"
#include "backends/web/Script.h"
#include "runtime/core/Url.h"

namespace glimmora {

std::optional<std::string> PageFiles::resolve(const std::string& url) const
{
    if (isWebAddress(url) || picked_.contains(url))
        return url;
    const auto path = applicationPath(url);
    if (!path)
        return std::nullopt;

    // The query stays, for it is what gets past the browser's cache.
    const std::string query = url.substr(std::min(url.find('?'), url.size()));
    return host()["folder"].as<std::string>() + encodeUriComponent(*path, "-_.~/") + query;
}

} // namespace glimmora
