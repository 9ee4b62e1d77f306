#pragma once

#include <map>
#include <string>
#include <string_view>

namespace glimmora::server {

/// A request that has arrived whole.
struct Request {
    std::string method;
    /// Percent-decoded. Starts with a slash and never has two in a row.
    std::string path;
    std::map<std::string, std::string> query;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
    std::string body;

    /// Fills `path` and `query` from the target of the request line. False when that is malformed.
    [[nodiscard]] bool setTarget(std::string_view target);

    /// Empty when the request has none of that name.
    std::string_view header(const std::string& name) const;
    std::string_view parameter(const std::string& name) const;
};

} // namespace glimmora::server
