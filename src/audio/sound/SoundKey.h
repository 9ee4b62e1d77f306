#pragma once

#include "platform/Bytes.h"

#include <memory>
#include <string>
#include <variant>

namespace glimmora {

/// A sound file in memory. Two are the same sound if they share their bytes.
struct SoundAsset {
    SoundAsset(std::shared_ptr<const Bytes> file, std::string name = "a sound in memory")
        : file(std::move(file)), name(std::move(name))
    {
    }

    /// From a symbol of a bundle.
    template <class Symbol>
    requires requires(const Symbol& symbol) { symbol.content(); }
    SoundAsset(const Symbol& symbol) : SoundAsset(symbol.content(), symbol.name()) {}

    bool operator==(const SoundAsset& other) const { return file == other.file; }

    std::shared_ptr<const Bytes> file;
    std::string name; ///< for messages
};

/// What the registry knows a sound by: a stream's address, or the sound itself.
using SoundKey = std::variant<std::string, SoundAsset>;

/// The sound's name for a message. An address loses its query, which may hold a client's id.
inline std::string nameOf(const SoundKey& key)
{
    const auto* url = std::get_if<std::string>(&key);
    return url ? url->substr(0, url->find('?')) : std::get<SoundAsset>(key).name;
}

} // namespace glimmora
