/*
 * Binds a song's address, artist and title to XML fields with defaults, and can build a song from
 * an address alone.
 */
#include "foundation/records/SongData.h"

#include "foundation/binding/FieldTable.h"

namespace glimmora {

namespace {

const FieldTable SONG_FIELDS{
    "SongData",
    Data::NAME,
    {
        {"url", &SongData::url, "VOSKEL-03 Rock It.mp3"},
        {"artistName", &SongData::artistName, "artist"},
        {"songName", &SongData::songName, "song"},
    },
};

} // namespace

SongData::SongData() : Data(SONG_FIELDS)
{
    applyDefaults();
    // CDATA lets characters such as & and < stand unescaped in these texts.
    specifyCDATA("artistName");
    specifyCDATA("songName");
}

std::shared_ptr<SongData> SongData::fromURL(std::string url)
{
    auto song = std::make_shared<SongData>();
    // The other two fields keep their defaults, "artist" and "song".
    song->url = std::move(url);
    return song;
}

} // namespace glimmora
