#pragma once

#include <string>

namespace glimmora::server {

/// Whether the text is well-formed XML in UTF-8 whose one root is a `SettingsData` with at least one preset.
bool isSettingsDocument(std::string text);

} // namespace glimmora::server
