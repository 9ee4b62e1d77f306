/*
 * Holds what is known of one picked file; a missing tag stays empty inside and becomes the
 * replacement text only when read.
 */
#include "audio/picker/AudioFileData.h"

#include "foundation/content/Content.h"

namespace glimmora {

AudioFileData::AudioFileData(std::string url, std::string title, std::string artist, std::string album, int duration)
    : url_(std::move(url)), title_(std::move(title)), artist_(std::move(artist)), album_(std::move(album)),
      duration_(duration)
{
}

std::string AudioFileData::orNoMetadata(const std::string& tag)
{
    return tag.empty() ? Content::text("mobile/nometa") : tag;
}

} // namespace glimmora
