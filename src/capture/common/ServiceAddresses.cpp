#include "capture/common/ServiceAddresses.h"

#include "foundation/content/Content.h"
#include "platform/Options.h"
#include "runtime/core/Run.h"
#include "runtime/core/Url.h"

namespace glimmora {

namespace {

std::string base(std::string address)
{
    while (address.ends_with('/'))
        address.pop_back();
    return address;
}

/// The social network's pages are opened in the user's browser and its API is sent the token: nothing else will do.
std::string webBase(const std::string& address)
{
    return isWebAddress(address) ? base(address) : "";
}

} // namespace

std::string imageServerAddress()
{
    return base(platform().options().imageServer);
}

std::string publicServerAddress()
{
    const std::string address = base(Content::text("serverurl"));
    return address.empty() ? imageServerAddress() : address;
}

std::string socialSiteAddress()
{
    return webBase(platform().options().socialSite);
}

std::string socialApiAddress()
{
    return webBase(platform().options().socialApi);
}

} // namespace glimmora
