/*
 * Saves pictures of the music player in its main states, each on three phone sizes. The
 * constructor replaces the base fixture's plain track list with one built from the application's
 * own songs, adds covers and a few awkward entries, and scripts a search reply. The two tests then
 * walk through the chooser, a failure, file picking, the popular list and a search, and save a
 * screen at each stop.
 */
#include "mobile/player/PlayerTest.h"

namespace glimmora {
namespace {

struct Phone {
    std::string suffix;
    int width, height;
};

class PlayerScreens : public PlayerTest {
protected:
    PlayerScreens()
    {
        nlohmann::json popular = nlohmann::json::array();
        for (const char* lifestyle : {"arvello", "tessmar", "kindro", "voskel"})
            for (const auto& element : Content::elements(std::string("songs/") + lifestyle, "SongData"))
                popular.push_back(trackOf(*SongData::fromXML(*element), static_cast<int>(popular.size())));
        // Three hard cases for the layout: a title too wide for its row, a duration with hours
        // (3,725,500 ms is 01:02:05), and a track without a cover.
        popular[3]["title"] = "Night Ferry (Live at the Harbour Lights Festival)";
        popular[3]["duration"] = 3'725'500;
        popular[4]["artwork_url"] = nullptr;
        network.reply(POPULAR, popular.dump());
        // Needs at least 11 songs, since indexing past the end of a non-const array makes nlohmann
        // fill it up with nulls. The key also matches "q=OPEN", so one reply serves both steps of
        // the search.
        network.reply("q=O", nlohmann::json{popular[2], popular[7], popular[10]}.dump());
    }

    void saveOnEveryPhone(const std::string& name)
    {
        // The 640 by 960 phone comes last because its size stays in force for the steps that
        // follow.
        for (const Phone& phone : {Phone{"-tall", 780, 1688}, Phone{"-landscape", 1386, 640}, Phone{"", 640, 960}}) {
            usePhone(phone.width, phone.height);
            saveScreen("mobile-player-" + name + phone.suffix);
        }
        loseContext();
    }

private:
    nlohmann::json trackOf(const SongData& song, int index)
    {
        // Four pixels, which smoothing spreads into a wash of colour.
        Picture cover(2, 2, Picture::OPAQUE | 0x14101E);
        cover.setPixel(index % 2, 0, Picture::OPAQUE | GlobalSettings::getColourFromID(index % 4));
        // The closing slash keeps the address of track 1 from matching that of track 10.
        const std::string address = "https://cdn.test/" + std::to_string(index) + "/";
        network.reply(address, machine.codec().encodePng(cover.pixels()));
        return {{"title", song.songName},
                {"user", {{"username", song.artistName}}},
                {"duration", 187'000 + index * 13'000},
                {"stream_url", address + "stream"},
                {"artwork_url", address + "cover.png"}};
    }
};

TEST_F(PlayerScreens, ChooserAndOwnFiles)
{
    open();
    saveOnEveryPhone("chooser");

    network.fail(TOKEN);
    connect();
    saveOnEveryPhone("failure");
    // Lets the failure message go before the next picture.
    wait(5);

    tap(findText("MY MUSIC"));
    wait(1);
    saveOnEveryPhone("picking");

    machine.mixer().scripts["picked:a.mp3"].tags = {"Paper Crown", "Juno Okafor", ""};
    machine.mixer().scripts["picked:b.mp3"].tags = {"Été indien", "Odile Varn", ""};
    machine.dialogs().pick({{"a.mp3", {}}, {"b.mp3", {}}, {"untagged.mp3", {}}});
    wait(2);
    saveOnEveryPhone("own-files");
}

TEST_F(PlayerScreens, PopularListAndSearch)
{
    // playRow() lets two seconds pass, so the first picture shows a track about a third of the way
    // through its six seconds.
    machine.mixer().anyStream.length = 6000;
    connect();
    playRow("ROOFTOP");
    saveOnEveryPhone("popular");

    searchFor("o");
    type("pen");
    wait(0.5);
    saveOnEveryPhone("search");
}

} // namespace
} // namespace glimmora
