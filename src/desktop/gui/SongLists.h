#pragma once

#include "foundation/config/Lifestyle.h"

#include <memory>
#include <vector>

namespace glimmora {

class SongData;

using SongList = std::vector<std::shared_ptr<const SongData>>;

/// Every lifestyle's songs, in the order of the content document.
class SongLists {
public:
    void read();
    /// The same list every time, and none for a text that is no lifestyle key.
    const SongList* find(std::string_view key) const;

private:
    std::array<SongList, LIFESTYLE_COUNT> lists_;
};

} // namespace glimmora
