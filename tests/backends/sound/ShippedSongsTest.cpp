/*
 * Checks the music that the site ships against the content documents in English and French. One
 * pattern cuts out the four lists of songs, a second one walks through the entries of each list,
 * and a survey of each named file has to give a full load, a minute or more of length, and the
 * title and artist of the entry.
 */
#include "backends/native/sound/Survey.h"
#include "support/scripted/Files.h"

#include <gmock/gmock.h>

#include <regex>

namespace glimmora {
namespace {

/// Each lifestyle's songs, as a content document lists them, and what the files say of themselves.
TEST(ShippedSongsTest, EachLifestylePlaysTwoOrMoreTaggedSongsOfAMinuteOrLonger)
{
    // The closing tag must repeat the name of the opening one. [\s\S] also matches line breaks,
    // which a plain dot would not.
    const std::regex LIST(R"(<(arvello|tessmar|kindro|voskel)>([\s\S]*?)</\1>)");
    const std::regex SONG(R"re(<SongData url="([^"]+)">\s*<artistName><!\[CDATA\[([^\]]*)\]\]></artistName>)re"
                          R"re(\s*<songName><!\[CDATA\[([^\]]*)\]\]></songName>)re");
    for (const char* language : {"en", "fr"}) {
        const std::string content(asText(siteFile(std::string("assets/xml/") + language + "/content.xml")));
        // Without the opening tag, find gives npos and substr throws, so the test fails here.
        const std::string songs = content.substr(content.find("<songs>"));
        int lists = 0;
        for (std::sregex_iterator list(songs.begin(), songs.end(), LIST), end; list != end; ++list, ++lists) {
            // The iterator keeps pointing into this string, so it needs a name and must outlive
            // the loop.
            const std::string entries = (*list)[2];
            int count = 0;
            for (std::sregex_iterator song(entries.begin(), entries.end(), SONG); song != end; ++song, ++count) {
                const std::string url = (*song)[1];
                SCOPED_TRACE(std::string(language) + ": " + url);
                const auto data =
                    std::make_shared<MemoryData>(std::make_shared<Bytes>(siteFile("assets/music/" + url)));
                Survey survey(data);
                while (survey.work() == DecoderThread::Task::Outcome::Busy) {
                }
                const Survey::Findings findings = survey.findings();
                EXPECT_EQ(findings.load, Sound::Load::Complete);
                EXPECT_GE(findings.length, 60'000);
                EXPECT_EQ(findings.tags, (SoundTags{.title = (*song)[3], .artist = (*song)[2]}));
            }
            // An entry that the pattern no longer fits is not counted, so a changed layout shows
            // up here.
            EXPECT_GE(count, 2) << language << ": " << (*list)[1];
        }
        EXPECT_EQ(lists, 4) << language;
    }
}

} // namespace
} // namespace glimmora
