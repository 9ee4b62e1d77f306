#pragma once

#include <string>
#include <vector>

namespace glimmora {

/// One track as the track list shows it. The names are the streaming service's.
struct TrackEntry {
    struct User {
        std::string username;
    };

    std::string title;
    User user;
    double duration = 0;     ///< in milliseconds
    std::string stream_url;  ///< empty for a track that cannot be played
    std::string artwork_url; ///< empty for one without a cover
};

using TrackEntries = std::vector<TrackEntry>;

} // namespace glimmora
