#pragma once

#include "foundation/binding/Data.h"

namespace glimmora {

/// One song of the content document.
class SongData : public Data {
public:
    SongData();
    static std::shared_ptr<SongData> fromXML(const XmlElement& element) { return parsed<SongData>(element); }
    /// A song of which only the address is known.
    static std::shared_ptr<SongData> fromURL(std::string url);

    std::string url; ///< under the music path
    std::string artistName;
    std::string songName;
};

} // namespace glimmora
