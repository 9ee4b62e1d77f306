/*
 * Runs the song picker against scripted dialogs and sounds, from the choice of files to the
 * finished list. Each search reports its end by adding a word to one string, so a comparison shows
 * both how many searches ended and in what order.
 */
#include "audio/picker/AudioFileLoader.h"

#include "support/AppTest.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class AudioFileLoaderTest : public AppTest, public Owner {
protected:
    void findSongs()
    {
        AudioFileLoader::find({this, [this] { outcomes += "done "; }}, {this, [this] { outcomes += "cancelled "; }});
    }

    std::string outcomes;
};

TEST_F(AudioFileLoaderTest, ListsFilesAsTheirProbesEndAndWaitsForSlowOnes)
{
    // The three probes end at different times: the second file's at once, the broken one's after
    // 500 ms and the slow one's after 2000 ms.
    machine.mixer().scripts = {
        {"picked:slow.mp3", {.length = 61'000, .bufferedAfter = 2000, .tags = SoundTags{"Title", "Artist", "Album"}}},
        {"picked:Take 2.live.wav", {.length = 900, .tags = SoundTags{.damage = "the tag is bad at byte 12"}}},
        {"picked:broken", {.loadedAfter = 500, .error = "it is no sound"}}};
    findSongs();
    machine.dialogs().pick({{"slow.mp3"}, {"Take 2.live.wav"}, {"broken"}});
    wait(1);
    // A second search while the first still waits for the slow file opens no other dialog and adds
    // no outcome of its own.
    findSongs();
    EXPECT_EQ(outcomes, "");
    wait(2);

    EXPECT_EQ(outcomes, "done ");
    EXPECT_EQ(machine.dialogs().opens.asked.size(), 1U);
    std::vector<std::string> rows;
    // The rows stand in the order in which the probes ended, not in that of the choice. A file
    // that fails to load is still listed, with a duration of 0.
    for (const AudioFileData& song : AudioFileLoader::songs())
        rows.push_back(song.url() + " " + std::to_string(song.duration()) + " " + song.title() + "/" + song.artist() +
                       "/" + song.album());
    // Without a title tag, a file goes by its name.
    EXPECT_THAT(rows, ElementsAre("picked:Take 2.live.wav 900 Take 2.live//", "picked:broken 0 broken//",
                                  "picked:slow.mp3 61000 Title/Artist/Album"));
    EXPECT_THAT(takeErrors(),
                UnorderedElementsAre(HasSubstr("broken: it is no sound"),
                                     HasSubstr("Take 2.live.wav are damaged: the tag is bad at byte 12")));

    findSongs();
    // Choosing nothing counts as cancelling, and it leaves the list empty.
    machine.dialogs().pick({});
    step(2);
    EXPECT_EQ(outcomes, "done cancelled ");
    EXPECT_TRUE(AudioFileLoader::songs().empty());
}

} // namespace
} // namespace glimmora
