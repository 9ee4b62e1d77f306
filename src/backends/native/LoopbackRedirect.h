#pragma once

#include <memory>
#include <optional>
#include <string>

namespace glimmora {

/// A tiny web server on a free loopback port, for a login to return to. A browser keeps an address's fragment to
/// itself, so the one page served here posts it back; only that page may do so.
class LoopbackRedirect {
public:
    /// None if no port can be had.
    static std::unique_ptr<LoopbackRedirect> open();
    virtual ~LoopbackRedirect() = default;

    virtual std::string address() const = 0;
    /// Serves whoever is waiting, without blocking. Gives the fragment once it has arrived.
    virtual std::optional<std::string> poll() = 0;
};

} // namespace glimmora
