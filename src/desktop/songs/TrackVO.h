#pragma once

#include <string>

namespace glimmora {

/// One song, as the list shows it.
struct TrackVO {
    std::string firstLine;  ///< the song's name
    std::string secondLine; ///< the artist's
    std::string mp3URL;     ///< under the music path; it identifies the entry
};

} // namespace glimmora
