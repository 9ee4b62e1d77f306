#pragma once

#include <string>

namespace glimmora {

// The outside services' base addresses, without a trailing slash. Empty means that there is no such service.

std::string imageServerAddress();
/// The image server as other people are to see it: the content's `serverurl`, or else the address above.
std::string publicServerAddress();
std::string socialSiteAddress();
std::string socialApiAddress();

} // namespace glimmora
