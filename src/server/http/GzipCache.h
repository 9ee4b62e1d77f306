#pragma once

#include "server/http/Body.h"

#include <map>
#include <mutex>
#include <string>

namespace glimmora::server {

/// The latest version of each file, gzipped. May be used from several threads at once.
class GzipCache {
public:
    /// The gzipped form of `contents`, which are read only when this version of the file is new to the cache.
    Body compressed(const std::string& file, const std::string& version, Body contents);

private:
    struct Entry {
        std::mutex mutex;
        std::string version;
        std::shared_ptr<const std::string> bytes;
    };

    Entry& entryOf(const std::string& file);

    std::mutex mutex_;
    std::map<std::string, Entry> entries_;
};

} // namespace glimmora::server
