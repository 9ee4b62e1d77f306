/*
 * Reads a JSON reply into track entries. The helpers pass pointers with null for whatever is
 * absent, so lookups chain without checks in between. Strings and numbers are copied out, because
 * the parsed tree ends with readTracks.
 */
#include "mobile/player/streaming/TrackReply.h"

#include "runtime/core/Url.h"

#include <nlohmann/json.hpp>

namespace glimmora {
namespace {

// Parsing and destroying a value take no stack, however deep it is. Copying one does, so all of this uses pointers.
using Json = nlohmann::json;

// On a value that is no object, contains is false. With "user": 5 the lookup of "username" gives
// null, and text turns that into an empty name.
const Json* member(const Json* object, const char* name)
{
    return object && object->contains(name) ? &object->at(name) : nullptr;
}

std::string text(const Json* value)
{
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

std::string webAddress(const Json* value)
{
    const std::string address = text(value);
    return isWebAddress(address) ? address : std::string();
}

TrackEntry readTrack(const Json* track)
{
    const Json* duration = member(track, "duration");
    return {.title = text(member(track, "title")),
            .user = {text(member(member(track, "user"), "username"))},
            .duration = duration && duration->is_number() ? duration->get<double>() : 0,
            .stream_url = webAddress(member(track, "stream_url")),
            .artwork_url = webAddress(member(track, "artwork_url"))};
}

} // namespace

std::optional<TrackEntries> readTracks(std::string_view reply)
{
    // Without exceptions, malformed text parses to a discarded value, which is no array and so
    // leaves by the next check.
    const Json list = Json::parse(reply, nullptr, false);
    if (!list.is_array())
        return std::nullopt;

    TrackEntries tracks;
    for (const Json& track : list)
        if (track.is_object())
            tracks.push_back(readTrack(&track));
    return tracks;
}

} // namespace glimmora
