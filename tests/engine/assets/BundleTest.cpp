/*
 * Feeds the bundle reader one small file written by hand: first whole, then cut short or
 * lengthened, then with single fields overwritten. The damage is placed by byte offset, so a
 * change to the sample's layout means new offsets in the table.
 */
#include "engine/assets/Bundle.h"

#include <gmock/gmock.h>

namespace glimmora {
namespace {

using namespace std::string_literals;

/// One picture, "_A": 2 × 4 logical pixels at (-1, 0), spinning once a second.
const std::string SAMPLE = "GLIMMORA BUNDLE 1\n"
                           "\0\0\0\1"
                           "\0\0\0\2_A"
                           "\0\0\0\1"
                           "\xBF\x80\0\0\0\0\0\0\x40\0\0\0\x40\x80\0\0\x3F\x80\0\0"
                           "\0\0\0\3xyz"s;

TEST(BundleTest, ReadsNamePlacementAndContent)
{
    const std::vector<Symbol> symbols = readBundle(toBytes(SAMPLE));

    ASSERT_EQ(symbols.size(), 1u);
    EXPECT_EQ(symbols[0].name(), "_A");
    EXPECT_EQ(symbols[0].bounds(), (Rect{-1, 0, 2, 4}));
    EXPECT_EQ(asText(symbols[0].bytes()), "xyz");
}

TEST(BundleTest, RefusesAFileOfAnyOtherLength)
{
    // Each shorter length is tried, so the end of the file falls inside every field once.
    for (std::size_t length = 0; length < SAMPLE.size(); ++length)
        EXPECT_THROW(readBundle(toBytes(SAMPLE.substr(0, length))), std::runtime_error) << length;
    EXPECT_THROW(readBundle(toBytes(SAMPLE + "!")), std::runtime_error);
}

TEST(BundleTest, RefusesImpossibleFields)
{
    // The first line takes 18 bytes, which puts the count at 18, the name's length at 22, the name
    // at 26 and the kind at 28 to 31.
    const struct {
        const char* fault;
        std::size_t offset;
        std::string bytes;
    } cases[] = {
        {"another version", 16, "2"},
        {"an enormous count", 18, "\xFF\xFF\xFF\xFF"},
        {"an enormous name", 22, "\xFF\xFF\xFF\xFF"},
        {"an unknown kind", 31, "\7"},
        {"a place that is no number", 32, "\x7F\xC0"},
        {"no width", 40, "\0"s},
        {"an enormous content", 52, "\xFF\xFF\xFF\xFF"},
    };
    for (const auto& damage : cases) {
        // The file keeps its length, so a refusal can only come from the damaged value. Width 2 is
        // stored as 40 00 00 00, and clearing its first byte makes it zero.
        const std::string file = std::string(SAMPLE).replace(damage.offset, damage.bytes.size(), damage.bytes);
        EXPECT_THROW(readBundle(toBytes(file)), std::runtime_error) << damage.fault;
    }
}

} // namespace
} // namespace glimmora
