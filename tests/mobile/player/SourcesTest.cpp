/*
 * Follows the two sources of music, the phone's own files and the streaming service, from the
 * chooser to a list and back. The tests count alerts and requests to show that consent and network
 * traffic are not repeated without need. Others make the service fail, stay silent or answer late,
 * and expect the chooser or the right list afterwards. Messages fade, so a wait of five seconds
 * separates one failure from the next.
 */
#include "engine/assets/GenericPreloader.h"
#include "mobile/player/PlayerTest.h"
#include "mobile/player/frame/SearchBtn.h"

namespace glimmora {
namespace {

using namespace testing;
using SourcesTest = PlayerTest;

bool spinning()
{
    return isShown(*find<GenericPreloader>()->container);
}

TEST_F(SourcesTest, OwnFilesAreListedAndPlayedWithoutEndingTheApplication)
{
    open();
    tap(findText("MY MUSIC"));
    wait(1);
    EXPECT_TRUE(spinning());
    // While the picker is open the application must not be ended; picking nothing sets the flag
    // back just as a real choice does.
    EXPECT_FALSE(globalSettings().exitable);
    machine.dialogs().pick({});
    wait(1);
    EXPECT_FALSE(spinning());
    EXPECT_TRUE(globalSettings().exitable);

    machine.mixer().scripts["picked:a.mp3"] = {.length = 215'000, .tags = SoundTags{"Été", "Me", ""}};
    tap(findText("MY MUSIC"));
    machine.dialogs().pick({{"a.mp3", {}}});
    wait(2);
    EXPECT_TRUE(globalSettings().exitable);
    EXPECT_THAT(shownTexts(), UnorderedElementsAre("/ CHOOSE A SONG", "01.", "ÉTÉ", "ME", "03:35"));

    tap(findText("ÉTÉ"));
    wait(1);
    EXPECT_TRUE(music->playing());
    EXPECT_EQ(machine.mixer().played.back().url, "picked:a.mp3");
    EXPECT_FALSE(player->visible());
}

TEST_F(SourcesTest, TheServiceIsAskedOnceAndOnlyWithConsent)
{
    open();
    auto& alerts = machine.dialogs().alerts;
    // 0 is the "Cancel" button, and an empty answer an alert that was dismissed without one.
    for (const std::optional<int> answer : {std::optional(0), std::optional<int>()}) {
        tap(findText("SOUNDCLOUD"));
        alerts.answer(answer);
        wait(1);
    }
    ASSERT_EQ(alerts.asked.size(), 2u);
    EXPECT_THAT(alerts.asked[0].buttons, ElementsAre("Cancel", "OK"));
    EXPECT_THAT(network.requestsTo("api.test"), IsEmpty());

    connect();
    // The service offers 40 tracks, of which 25 become rows.
    EXPECT_EQ(findAll<ListItem>().size(), 25u);
    EXPECT_TRUE(findText("POPULAR THIS WEEK"));
    playRow("HIT 2");
    player->switchPlayer();
    wait(1);
    EXPECT_FALSE(music->playing());

    tap(findText("SOUNDCLOUD"));
    wait(1);
    // On the way back the list returns without this heading.
    EXPECT_FALSE(findText("POPULAR THIS WEEK"));
    playRow("HIT 2");
    EXPECT_TRUE(music->playing());
    // The same track goes on in its old stream; a second stream would show up here.
    EXPECT_THAT(machine.mixer().streamed, ElementsAre(streamOf("Hit2")));
    EXPECT_EQ(alerts.asked.size(), 3u);
    // One request for the token and one for the list; coming back to the list sent neither again.
    EXPECT_EQ(network.requestsTo("api.test").size(), 2u);
}

TEST_F(SourcesTest, OwnFilesThatArriveUnderTheAlertCallItOff)
{
    open();
    // The picker stays open while the alert is raised over it, and its files win.
    tap(findText("MY MUSIC"));
    tap(findText("SOUNDCLOUD"));
    ASSERT_TRUE(machine.dialogs().alerts.isOpen());
    machine.dialogs().pick({{"a.mp3", {}}});
    wait(2);
    EXPECT_TRUE(find<ListItem>());
    EXPECT_FALSE(machine.dialogs().alerts.isOpen());
}

TEST_F(SourcesTest, WithoutAServiceItSaysSo)
{
    // Has to happen before open(), so that the player starts without a service.
    machine.settings.streamingApi.clear();
    open();
    tap(findText("SOUNDCLOUD"));
    wait(0.5);
    EXPECT_TRUE(findText("STREAMING IS NOT AVAILABLE"));
    EXPECT_FALSE(machine.dialogs().alerts.isOpen());
    tap(findText("MY MUSIC"));
    EXPECT_TRUE(machine.dialogs().opens.isOpen());
}

TEST_F(SourcesTest, EveryFailureToConnectLeadsBackToTheChooser)
{
    const auto expectChooser = [this](const char* failure) {
        EXPECT_TRUE(findText("COULD NOT BE REACHED")) << failure;
        // ASSERT leaves just this lambda, so the test goes on with the next failure.
        ASSERT_TRUE(findText("SOUNDCLOUD")) << failure;
        EXPECT_FALSE(spinning()) << failure;
        wait(5);
    };
    network.fail(TOKEN, 401);
    connect();
    expectChooser("no token");

    network.reply(TOKEN, "oauth_token=t");
    // An object instead of a list, text that is not JSON, and an empty list padded to over 2 MiB.
    // The last is valid JSON and is refused for its size: the short "[]" below gives another
    // message.
    for (const std::string& reply : {std::string("{}"), std::string("<html>"), "[" + std::string(2 << 20, ' ') + "]"}) {
        network.reply(POPULAR, reply);
        connect();
        expectChooser(reply.substr(0, 6).c_str());
    }

    network.reply(POPULAR, "[]");
    connect();
    EXPECT_TRUE(findText("NO TRACKS FOUND"));
    ASSERT_TRUE(findText("SOUNDCLOUD")) << "an empty list";
    wait(5);

    network.reply(POPULAR, tracks("Hit", 1));
    network.hold(POPULAR);
    connect();
    EXPECT_TRUE(spinning());
    // The spinner has to give up by itself, since the reply is still held.
    wait(15);
    expectChooser("no answer");

    network.release(POPULAR);
    connect();
    EXPECT_TRUE(findText("HIT 1"));
}

TEST_F(SourcesTest, TypingSendsOneSearchAndClearingItNone)
{
    connect();
    // The text is sent in capitals and percent-encoded: É becomes %C3%89, the space %20 and the
    // typed ampersand %26. The last & is the one before the next field, so the key matches the
    // whole text and no part of it.
    network.reply("q=CAF%C3%89%20%26&", tracks("Found", 2));
    tap(find<SearchField>());
    for (const char* letters : {"c", "afé", " &"}) {
        type(letters);
        // Each pause is shorter than the delay before a search, so the three pieces go out as one.
        wait(0.2);
    }
    wait(0.5);
    EXPECT_EQ(network.requestsTo("q=").size(), 1u);
    EXPECT_EQ(findAll<ListItem>().size(), 2u);
    EXPECT_FALSE(findText("POPULAR THIS WEEK"));
    // Without its heading the list begins 70 higher than the 268 of the popular list.
    EXPECT_EQ(find<List>()->y(), 198);

    tap(find<SearchBtn>());
    EXPECT_TRUE(findText("HIT 1"));
    EXPECT_TRUE(findText("POPULAR THIS WEEK"));
    EXPECT_EQ(find<List>()->y(), 268);
    // The token, the popular list and one search; clearing the field fetched nothing.
    EXPECT_EQ(network.requestsTo("api.test").size(), 3u);

    // No reply is scripted for this text, so the search fails and the old list stays.
    searchFor("unanswered");
    EXPECT_TRUE(findText("THE SEARCH DID NOT WORK"));
    EXPECT_TRUE(findText("HIT 1"));
    usePhone(640, 1200);
    EXPECT_EQ(find<List>()->y(), 268);
}

TEST_F(SourcesTest, AReplyThatHasBeenOvertakenIsDropped)
{
    connect();
    network.reply("q=A&", tracks("Late", 1));
    network.reply("q=AB&", tracks("Newer", 1));
    // Two seconds put the reply behind whatever overtakes it, and the wait of three seconds below
    // lets it arrive.
    network.delay("q=A&", 2);

    const std::function<void()> overtakers[] = {
        [this] { type("b"); },
        [this] { pressKey(Key::BACKSPACE); },
        [this] {
            player->switchPlayer();
            wait(0.6);
            tap(findText("SOUNDCLOUD"));
        },
    };
    for (const auto& overtake : overtakers) {
        tap(find<SearchBtn>());
        searchFor("a");
        overtake();
        wait(3);
        EXPECT_FALSE(findText("LATE"));
        EXPECT_TRUE(findText("NEWER") || findText("HIT"));
    }
    // One late search per round, so there really was a reply to drop each time.
    EXPECT_EQ(network.requestsTo("q=A&").size(), 3u);
}

} // namespace
} // namespace glimmora
