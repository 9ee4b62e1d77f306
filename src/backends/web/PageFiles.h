#pragma once

#include <optional>
#include <set>
#include <string>

namespace glimmora {

/// The addresses that the program may ask the browser for.
class PageFiles {
public:
    /// Allows the blob address of a file that the user has picked.
    void admit(const std::string& url) { picked_.insert(url); }

    /// The full address of an application file, a picked file or a web address. Nothing for any other.
    std::optional<std::string> resolve(const std::string& url) const;

private:
    std::set<std::string> picked_;
};

} // namespace glimmora
