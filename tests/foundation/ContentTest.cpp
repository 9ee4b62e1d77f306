/*
 * Runs the content loader, the file requests, the settings and the page tracking against a
 * scripted network that records requests and plays back prepared replies. The fixture turns the
 * callback style of a request into a plain return value by stepping frames until the result must
 * be there. Several subjects keep their state in statics, so tests restart the application to show
 * that this state goes back to its defaults.
 */
#include "foundation/content/Content.h"

#include "foundation/config/GlobalSettings.h"
#include "foundation/config/TarvexColour.h"
#include "foundation/content/FileHttp.h"
#include "foundation/content/LifeStyleState.h"
#include "foundation/records/SongData.h"
#include "foundation/tracking/TrackingController.h"
#include "support/AppTest.h"

namespace glimmora {
namespace {

using namespace testing;

class ContentTest : public AppTest {
protected:
    // Sends one request and returns its result. Exactly one result has to arrive within the six
    // frames, which also leaves time for the second attempt. The recorded requests are cleared
    // first, so a test can count from index 0.
    FileResult request(FileOptions options = {}, decltype(&FileHttp::GET) send = FileHttp::GET)
    {
        std::vector<FileResult> results;
        options.onComplete = {&owner, [&](FileResult result) { results.push_back(std::move(result)); }};
        network.requests.clear();
        send("data.txt", options);
        step(6);
        EXPECT_EQ(results.size(), 1U);
        return results.at(0);
    }

    FileResult resultOf(std::string_view reply, FileOptions options = {})
    {
        network.reply("data.txt", reply);
        return request(std::move(options));
    }

    // Works for failing loads too, because the callback comes in both cases; callers tell them
    // apart by `DATA` and `failure()`. The ASSERT leaves just this helper, not the calling test.
    void loadContent()
    {
        bool done = false;
        Content::load({&owner, [&] { done = true; }});
        ASSERT_TRUE(waitUntil([&] { return done; }));
    }

    ScriptedNetwork& network = machine.network();
    GlobalSettings settings;
    Owner owner;
};

TEST_F(ContentTest, ReadsTheShippedDocumentAndForgetsItWithTheRun)
{
    loadContent();
    EXPECT_THAT(network.requests.at(0).url, MatchesRegex(R"(assets/xml/en/content\.xml\?[0-9]{1,8})"));
    EXPECT_EQ(Content::text("face/next"), "CONTINUE");
    // A path that leads nowhere gives an empty text, not an error.
    EXPECT_EQ(Content::text("face/nothing/here"), "");
    EXPECT_THAT(SongData::fromXML(*Content::elements("songs/kindro", "SongData").at(0))->url, StartsWith("KD-"));

    LifeStyleState::activeIndex = 2;
    EXPECT_EQ(LifeStyleState::getActiveLifeStyle(), "KINDRO");
    // An index without a life style gives an empty name.
    LifeStyleState::activeIndex = 4;
    EXPECT_EQ(LifeStyleState::getActiveLifeStyle(), "");

    // A new run has to start without the loaded document, and the active index and the names taken
    // from it are reset as well.
    restart();
    EXPECT_FALSE(Content::DATA);
    EXPECT_EQ(LifeStyleState::activeIndex, 0);
    EXPECT_EQ(LifeStyleState::ARVELLO(), "");
}

TEST_F(ContentTest, AFailedLoadStillCallsBackAndSaysWhy)
{
    // The third body would pass as URL variables in a plain request, but the content loader
    // insists on XML.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"", 404, "missing"}, {"<xml>\n<a></xml>", 200, "on line 2"}, {"a=1", 200, "not an XML document"}};
    for (const auto& [body, status, fault] : cases) {
        network.reply("content.xml", body, status);
        loadContent();
        EXPECT_FALSE(Content::DATA);
        EXPECT_THAT(Content::failure(), AllOf(HasSubstr("assets/xml/en/content.xml: "), HasSubstr(fault)));
        EXPECT_THAT(takeErrors(), ElementsAre(Content::failure()));
    }
}

TEST_F(ContentTest, ARequestIsTriedOnceMorePastTheCacheUnlessItWasRefused)
{
    // With no reply prepared beyond this failure, both attempts fail and the result is the empty
    // alternative. The first URL is the plain one, and the second carries the extra query that
    // gets past the cache.
    network.fail("data.txt");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(request({.vars = {{"a", "b c"}}}, FileHttp::POST)));
    ASSERT_EQ(network.requests.size(), 2U);
    EXPECT_EQ(network.requests[0].url, "data.txt");
    EXPECT_THAT(network.requests[1].url, MatchesRegex(R"(data\.txt\?cacheBusting=[0-9]{1,9})"));
    // A POST carries its variables in the body, with the space escaped as %20, while the GET
    // further down puts them in the URL.
    EXPECT_EQ(asText(network.requests[1].body), "a=b%20c");

    // This reply is keyed on a piece of the URL that the second attempt alone has, so the first
    // still fails and the retry delivers the text.
    network.reply("cacheBusting", "second");
    EXPECT_EQ(std::get<std::string>(request({.vars = {{"a", "1"}}})), "second");
    EXPECT_EQ(network.requests[0].url, "data.txt?a=1");
    request({}, FileHttp::POST);
    EXPECT_EQ(network.requests[0].method + ' ' + network.requests[0].url, "POST data.txt");

    // A refusal is final: one request goes out and no retry follows.
    network.respond("data.txt", [](auto&) { return HttpReply{.outcome = HttpReply::Outcome::Refused}; });
    EXPECT_TRUE(std::holds_alternative<std::monostate>(request()));
    EXPECT_EQ(network.requests.size(), 1U);
}

TEST_F(ContentTest, AReplyBecomesWhatItLooksLike)
{
    // A closing tag is what makes a reply XML here. The self-closing form below has none and,
    // because of its equals sign, is read as variables; the text with neither is unescaped, and
    // its plus sign stays a plus.
    EXPECT_EQ(std::get<XmlElement>(resultOf("<a b='1'></a>")).name, "a");
    EXPECT_EQ(std::get<UrlVariables>(resultOf("a=1&b=%32")), (UrlVariables{{"a", "1"}, {"b", "2"}}));
    EXPECT_TRUE(std::holds_alternative<UrlVariables>(resultOf("<a b='1'/>")));
    EXPECT_EQ(std::get<std::string>(resultOf("<a>%41+")), "<a>A+");

    // The cast sees unescaped text: `%342` is `%34`, which is 4, followed by 2, so 42. When
    // `std::stoi` throws on "no", the result falls back to the string.
    const FileOptions asNumber{.cast = [](const std::string& text) { return std::stoi(text); }};
    EXPECT_EQ(std::any_cast<int>(std::get<std::any>(resultOf("%342", asNumber))), 42);
    EXPECT_EQ(std::get<std::string>(resultOf("n%6F", asNumber)), "no");

    double progress = 0;
    // Even an empty reply has to report full progress.
    resultOf("", {.onProgress = {&owner, [&](double fraction) { progress = fraction; }}});
    EXPECT_EQ(progress, 1);
}

using ConfigurationTest = ContentTest;

TEST_F(ConfigurationTest, ColoursAreFoundByIndexAndByName)
{
    EXPECT_EQ(settings.getColourFromID(-1), 0xFF0000U);
    EXPECT_EQ(settings.getColourFromID(7), 0xFF8400U);
    // Names match with or without the `COLOUR_` prefix, but the case counts: "kindro" is not found
    // and gives 0.
    const std::pair<const char*, Rgb> cases[] = {{"KINDRO", 0xFFEA00}, {"COLOUR_VOSKEL", 0xFF8400}, {"kindro", 0}};
    for (const auto& [name, colour] : cases) {
        TarvexColour::setHightlightColour(name);
        EXPECT_EQ(TarvexColour::COLOUR_PIXEL_ICON_OVER, colour) << name;
    }
    restart();
    EXPECT_EQ(TarvexColour::COLOUR_PIXEL_ICON_OVER, 0x00E4FFU);
}

TEST_F(ConfigurationTest, FieldsAreReachedByName)
{
    settings.property("showBackground").set(false);
    EXPECT_FALSE(settings.showBackground);
    // A name that is not offered as a property gives an empty one, which tests false.
    EXPECT_FALSE(settings.property("guiClass"));
}

TEST_F(ConfigurationTest, MacChromeNeedsBothAndIsAskedOnce)
{
    machine.system().name = "Macintosh";
    // The first answer is kept by the object. Adding the page afterwards does not change it, and
    // fresh settings objects are needed to see the new state.
    EXPECT_FALSE(settings.isMacChrome());
    machine.page.emplace();
    EXPECT_FALSE(settings.isMacChrome());
    EXPECT_TRUE(GlobalSettings().isMacChrome());
    machine.system().name = "Linux";
    EXPECT_FALSE(GlobalSettings().isMacChrome());
}

using TrackingTest = ContentTest;

TEST_F(TrackingTest, PageViewsGoOutOnlyOnceAConfiguredControllerIsOnTheStage)
{
    // Three controllers that must not enable tracking: one added before the address is set, one
    // with an empty site number, and one that is not on the stage.
    stage().add<TrackingController>("7");
    TrackingController::trackWeb(TrackingActions::RESTART);
    machine.settings.analyticsUrl = "http://stats.test/matomo.php";
    stage().add<TrackingController>("");
    const auto controller = make<TrackingController>("7");
    TrackingController::trackWeb(TrackingActions::RESTART);
    EXPECT_THAT(network.requests, IsEmpty());

    stage().addChild(controller);
    // Having been on the stage once is enough, so tracking goes on after the controller is
    // removed. The first recorded request is the new event, which shows that the earlier ones were
    // dropped, not queued.
    controller->removeFromParent();
    TrackingController::trackMobile(TrackingActions::LIFE_STYLE_SELECTED + std::string("A B"));
    step(2);
    const std::string url = network.requests.at(0).url;
    ASSERT_THAT(url, StartsWith("http://stats.test/matomo.php?"));
    const UrlVariables query = decodeVariables(url.substr(url.find('?') + 1));
    EXPECT_THAT(query, Contains(Pair("idsite", "7")));
    EXPECT_THAT(query, Contains(Pair("rec", "1")));
    EXPECT_THAT(query, Contains(Pair("_id", MatchesRegex("[0-9a-f]{16}"))));
    // The escapes are still there after one decoding, because the path is escaped by itself and
    // then again as a query value.
    EXPECT_THAT(query, Contains(Pair("url", EndsWith("/TARVEX_GLIMMORA_ANDROID/LIFE_STYLE_SELECTED%3AA%20B"))));
}

} // namespace
} // namespace glimmora
