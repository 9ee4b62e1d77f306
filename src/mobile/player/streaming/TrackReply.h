#pragma once

#include "mobile/player/common/TrackEntry.h"

#include <optional>
#include <string_view>

namespace glimmora {

/// The tracks in a reply of the streaming service, or nothing if that is no JSON array.
/// What is no object is no track. A field that is missing or of the wrong type is empty, and so is an address that is
/// not http(s).
std::optional<TrackEntries> readTracks(std::string_view reply);

} // namespace glimmora
