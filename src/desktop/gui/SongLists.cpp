/*
 * Loads each lifestyle's songs from the content into a list of its own and looks the lists up by
 * key; until read() has run, they are empty.
 */
#include "desktop/gui/SongLists.h"

#include "foundation/content/Content.h"
#include "foundation/records/SongData.h"

namespace glimmora {

void SongLists::read()
{
    for (std::size_t index = 0; index < lists_.size(); ++index) {
        const std::string path = "songs/" + std::string(LIFESTYLES[index].contentKey);
        // Appends without clearing, so read() is meant to run once.
        for (const XmlElement* song : Content::elements(path, "SongData"))
            lists_[index].push_back(SongData::fromXML(*song));
    }
}

const SongList* SongLists::find(std::string_view key) const
{
    const auto index = lifestyleIndex(key);
    return index ? &lists_[static_cast<std::size_t>(*index)] : nullptr;
}

} // namespace glimmora
