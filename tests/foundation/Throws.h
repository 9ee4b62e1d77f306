#pragma once

#include <gmock/gmock.h>

namespace glimmora {

/// Matches a function that throws an exception with that text in its message.
inline auto throwsSaying(const std::string& text)
{
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text));
}

} // namespace glimmora
