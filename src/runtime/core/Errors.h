#pragma once

#include <string_view>

namespace glimmora {

/// Tells the developer what went wrong. The same text is reported only once, however often it recurs.
void reportError(std::string_view message);

/// Reports the exception that is being handled.
void reportCurrentException();

} // namespace glimmora
