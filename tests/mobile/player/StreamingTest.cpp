/*
 * Checks what passes between the player and the streaming service: signatures, requests, track
 * lists and covers. The signing is first compared with fixed results from another library, and the
 * requests are then checked by signing their fields again with the same function. The remaining
 * tests feed in replies that are deeply nested, of the wrong types or too large. They expect
 * usable entries to survive and the rest to cost neither a crash nor a request.
 */
#include "mobile/player/PlayerTest.h"
#include "mobile/player/list/Artwork.h"
#include "mobile/player/streaming/TrackReply.h"
#include "runtime/display/Bitmap.h"

namespace glimmora {
namespace {

using namespace testing;
using StreamingTest = PlayerTest;

TEST(OAuthTest, SignsAsAnIndependentLibraryDoes)
{
    const auto sign = [](const std::string& secret) {
        // The fields are passed out of order on purpose, since OAuth signs them sorted.
        return oauthSignature("POST", "https://api.test/oauth/request_token",
                              {{"oauth_version", "1.0"}, {"oauth_callback", "a b/c~*"}, {"oauth_nonce", "n"}}, secret);
    };
    std::string longSecret;
    // Ends at 80 characters. HMAC hashes a key longer than its 64-byte block first, so this takes
    // a different path from the short secret.
    while (longSecret.size() < 80)
        longSecret += "k&";

    // From Python: oauthlib, and for the last, hmac with the key "%E9%20AC&".
    EXPECT_EQ(sign("0123456789abcdef0123456789abcdef"), "itYunW/Ug+YfEBoKLkoO+s4TKeA=");
    EXPECT_EQ(sign(longSecret), "NQrwH0+f3cet1XF8WbCBPSlkVio=");
    // The key is written by code point, é as E9 and € as 20AC, and not by UTF-8 byte, which is why
    // this value had to be worked out by hand.
    EXPECT_EQ(sign("é€"), "JQtcFklOWQsqGat4pT257wFOFOk=");
}

TEST_F(StreamingTest, RequestsCarryTheirSignatureAndNeverTheSecret)
{
    connect();
    const auto requests = network.requestsTo("api.test");
    ASSERT_EQ(requests.size(), 2u);
    // The two names refer to elements of requests, which therefore has to outlive them.
    const auto [token, list] = std::tie(requests[0], requests[1]);
    EXPECT_EQ(token.method + " " + token.url, "POST https://api.test/oauth/request_token");
    ASSERT_THAT(list.url, StartsWith("https://api.test/tracks.json?order=hotness&"));

    const auto check = [](const char* method, const char* address, std::string_view sent, std::size_t count) {
        EXPECT_THAT(std::string(sent), Not(HasSubstr(SECRET)));
        const UrlVariables variables = decodeVariables(sent);
        std::map<std::string, std::string> fields(variables.begin(), variables.end());
        EXPECT_EQ(fields.size(), count);
        // The signature does not cover itself, so it is taken out before the rest is signed again.
        const std::string signature = std::exchange(fields["oauth_signature"], {});
        fields.erase("oauth_signature");
        // Comes before the lookups below, because operator[] on a map adds a missing key and would
        // change what is signed.
        EXPECT_EQ(signature, oauthSignature(method, address, {fields.begin(), fields.end()}, SECRET));
        EXPECT_EQ(fields["oauth_consumer_key"], CLIENT_ID);
        EXPECT_THAT(fields["oauth_timestamp"], AllOf(SizeIs(10), StartsWith("17000000")));
        EXPECT_THAT(fields["oauth_nonce"], SizeIs(36));
        return fields["oauth_nonce"];
    };
    // The list's fields start after the first &, so order=hotness is left out of the count and the
    // signature. The two returned nonces must differ.
    EXPECT_NE(check("POST", token.url.c_str(), asText(token.body), 7),
              check("GET", "https://api.test/tracks.json", list.url.substr(list.url.find('&')), 5));
}

TEST(TrackReplyTest, DepthDoesNoHarm)
{
    // A reader that called itself for each level could use up the stack at this depth.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const auto tracks = readTracks("[" + deep + R"(, {"title": "Deep", "user": {"username": )" + deep + "}}]");
    // The nested array is no track and is passed over; the nested user name does not cost the
    // object its title.
    ASSERT_THAT(tracks, Optional(SizeIs(1)));
    EXPECT_EQ(tracks->front().title, "Deep");
    // Brackets that are never closed make the whole reply unreadable, which is an empty result and
    // not an empty list.
    EXPECT_FALSE(readTracks(std::string(100'000, '[')));
}

TEST_F(StreamingTest, OddEntriesAreShownAndOnlyWebAddressesOpened)
{
    // Null and 7 give no row, the four objects do. Missing, textual, negative and huge durations
    // all show as 00:00.
    network.reply(POPULAR, R"([null, 7, {},
        {"title": 5, "user": "x", "duration": "long", "stream_url": [], "artwork_url": null},
        {"title": "Local", "duration": -1e300, "stream_url": "file:///etc/passwd", "artwork_url": "assets/secret.png"},
        {"title": "夜\n\u0000 موسيقى 🎵)" +
                               std::string(100'000, 'w') + R"(", "user": [], "duration": 1e300}])");
    const std::size_t before = network.requests.size();
    connect();
    screen();
    EXPECT_EQ(findAll<ListItem>().size(), 4u);
    EXPECT_THAT(shownTexts(), Contains("00:00").Times(4));
    // The line break and the 100,000 letters must not make the row taller.
    EXPECT_EQ(findText("WWW")->numLines(), 1u);
    loseContext();

    tap(findText("LOCAL"));
    wait(1);
    EXPECT_TRUE(findText("CANNOT BE PLAYED"));
    EXPECT_FALSE(player->visible()) << "a list of such rows would have no way out";
    EXPECT_THAT(machine.mixer().streamed, IsEmpty());
    // Two more requests are the token and the list, so neither the file address nor the local
    // cover was fetched.
    EXPECT_EQ(network.requests.size(), before + 2);
}

TEST_F(StreamingTest, CoversAreKeptSmallAndBadOnesLeaveTheBoxEmpty)
{
    const auto cover = [this](ByteView file) {
        network.reply("cdn.test", file);
        const auto artwork = make<Artwork>("https://cdn.test/cover");
        step(2);
        return find<Bitmap>(*artwork);
    };
    const auto png = [this](int width, int height) {
        return machine.codec().encodePng(Picture(width, height).pixels());
    };

    const auto shown = cover(png(300, 200));
    // A 300 by 200 cover fills the square box of 68, and the picture kept in memory is smaller
    // than the one that came.
    ASSERT_TRUE(shown);
    EXPECT_DOUBLE_EQ(shown->width(), 68);
    EXPECT_DOUBLE_EQ(shown->height(), 68);
    EXPECT_LT(shown->picture->width(), 200);

    EXPECT_FALSE(cover(toBytes("<html>")));
    // 2.4 million pixels: a blank picture packs into a small file, so the limit on dimensions has
    // to catch it.
    EXPECT_FALSE(cover(png(1600, 1500)));
    Bytes padded = png(8, 8);
    // The opposite case, an 8 by 8 picture in a file of 3 MiB, is refused for its bytes.
    padded.resize(3 << 20);
    EXPECT_FALSE(cover(padded));
}

} // namespace
} // namespace glimmora
