#pragma once

#include "platform/Bytes.h"

#include <optional>
#include <string>

namespace glimmora {

std::optional<Bytes> readFile(const std::string& path);
/// A file of the built application folder, such as "assets/xml/settings.xml". Throws when it is not there.
Bytes siteFile(const std::string& path);
/// Makes the folders on the way to it.
void writeFile(const std::string& path, ByteView content);

} // namespace glimmora
