/*
 * Feeds handmade ID3 tags to the reader and checks the titles and the damage reports it gives. Two
 * helpers build the bytes: one wraps a body in a frame header, the other puts the file header
 * before the frames. The last test damages the same table of samples at random.
 */
#include "runtime/sound/Id3.h"

#include <gmock/gmock.h>
#include <utf8cpp/utf8.h>

#include <random>

namespace glimmora {
namespace {

using namespace std::string_literals;

// A name of three letters gets the 6-byte header of version 2, a longer one the 10-byte header of
// versions 3 and 4. The size fills one byte, so a body must stay under 128 bytes.
std::string frame(const std::string& name, const std::string& body, char flags = 0)
{
    const auto size = static_cast<char>(body.size());
    return name.size() == 3 ? name + "\0\0"s + size + body : name + "\0\0\0"s + size + '\0' + flags + body;
}

std::string tag(char version, const std::string& frames, char flags = 0)
{
    return "ID3"s + version + '\0' + flags + "\0\0\0"s + static_cast<char>(frames.size()) + frames;
}

std::optional<SoundTags> read(const std::string& head, const std::string& tail = {})
{
    return readId3(toBytes(head), toBytes(tail));
}

// The cases cover Latin-1, UTF-16 in both byte orders and UTF-8. Half a surrogate pair or a cut
// UTF-8 sequence becomes U+FFFD. In the fourth, the stored FF 00 stands for a single FF, so a
// frame of size 3 takes up four bytes. A compressed frame or one that is too long gives no title.
const std::pair<std::string, std::string> TITLES[]{
    {tag(2, frame("TT2", "\0Caf\xE9"s)), "Café"},
    {tag(3, frame("APIC", "picture") + frame("TIT2", "\1\xFF\xFEH\0\x3C\xD8\xB5\xDF\0\0"s)), "H🎵"},
    {tag(3, frame("TIT2", "\1\xFE\xFF\0H\xD8\x3C"s)), "H\uFFFD"},
    {tag(3, "\0\0\0\6......TIT2\0\0\0\3\0\0\0\xFF\0s"s, '\xC0'), "ÿs"},
    {tag(4, frame("TIT2", "\0\0\0\5\3Ça\nx\xC3"s, 1)), "Ça x\uFFFD"},
    {tag(4, frame("TIT2", "\3compressed", 8)), ""},
    {tag(3, "TIT2\xFF\xFF\xFF\xFF\0\0\0too long"s), ""},
};

TEST(Id3Test, ReadsEachVersionAndEncoding)
{
    for (const auto& [file, title] : TITLES)
        EXPECT_EQ(read(file).value().title, title);
    EXPECT_FALSE(read("RIFF and so on", std::string(128, 'x')));
}

TEST(Id3Test, TheOldTagFillsInWhatTheNewOneLacks)
{
    // The old tag has fixed fields: 3 + 30 + 30 + 65 = 128 bytes. The album takes just the first
    // 30 of the 65 letters.
    std::string old = "TAGOld title" + std::string(21, '\0') + "Artist" + std::string(24, ' ') + std::string(65, 'a');
    EXPECT_EQ(read(tag(3, frame("TIT2", "\0New"s)), old), (SoundTags{"New", "Artist", std::string(30, 'a')}));
}

TEST(Id3Test, AHostileTagSaysWhatIsWrongAndWhere)
{
    const std::string picture = "APIC\0\0\1\0\0\0";
    // Positions count from the start of the file: a 10-byte file header, a 10-byte frame header
    // and 5 bytes of text put the second frame at byte 25. In the last case the size bytes 2 and 0
    // mean 2 * 128 = 256, as each holds seven bits.
    const std::tuple<std::string, std::string, std::string> cases[]{
        {tag(3, "TIT2\xFF\xFF\xFF\xFF\0\0\0too long"s), "", R"(the frame "TIT2" at byte 10 runs past the end)"},
        {tag(3, frame("TIT2", "\0Fine"s) + frame("TPE1", "\7Me")), "Fine", R"(the frame "TPE1" at byte 25 has a text)"},
        {tag(4, "\x7F\x7F\x7F\x7F\1\0"s + frame("TIT2", "\0Lost"s), '\x40'), "", "extended header at byte 10 runs"},
        // A tag larger than the bytes at hand, as one with a picture may be, is only read as far as they go.
        {"ID3\3\0\0\0\0\2\0"s + frame("TIT2", "\0Cut"s) + picture, "Cut", ""},
    };
    for (const auto& [file, title, damage] : cases) {
        const SoundTags tags = read(file).value();
        EXPECT_EQ(tags.title, title);
        if (damage.empty())
            EXPECT_EQ(tags.damage, "");
        else
            EXPECT_THAT(tags.damage, testing::HasSubstr(damage));
    }
}

TEST(Id3Test, DamagedTagsGiveValidTextOrNone)
{
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(1);
    for (int round = 0; round < 20'000; ++round) {
        std::string file = TITLES[round % std::size(TITLES)].first;
        for (int damage = 0; damage < 3; ++damage)
            file[random() % file.size()] = static_cast<char>(random());
        file.resize(file.size() - random() % 3);
        // Damage to the first letters may leave no tag at all, which counts as an empty title.
        ASSERT_TRUE(utf8::is_valid(read(file).value_or(SoundTags{}).title));
    }
}

} // namespace
} // namespace glimmora
