/*
 * Holds the server's settings, of which site and data start empty and the others have defaults.
 */
#pragma once

#include <cstdint>
#include <string>

namespace glimmora::server {

/// The command line.
struct Options {
    std::string site;
    std::string data;
    std::string host = "127.0.0.1";
    std::uint16_t port = 0;
    unsigned connectionsPerAddress = 32;
    unsigned uploadMemory = 256; ///< MiB
    bool allowSettingsSave = false;
};

} // namespace glimmora::server
