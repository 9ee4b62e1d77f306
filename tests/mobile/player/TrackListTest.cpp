/*
 * Exercises the track list with its footer, its scrolling and its search header. The tests tap
 * real positions on a 640 by 960 phone and compare three views of the same state: the footer
 * button, the marked rows and the streams the mixer was asked for. The header is also tried on its
 * own, once with the application's text field and once with an input that belongs to the web page.
 * Progress and scrolling are measured by time, so the waits and the expected numbers belong
 * together.
 */
#include "mobile/player/PlayerTest.h"
#include "mobile/player/frame/MusicPlayerHeader.h"
#include "mobile/player/frame/PlayPauseBtn.h"
#include "mobile/player/frame/SearchBtn.h"
#include "mobile/player/list/PlayerUI.h"

namespace glimmora {
namespace {

using namespace testing;

// The list's band ends at 960 - 106 = 854, and 907 is the middle of the footer below it.
constexpr Point PREVIOUS{210, 907}, PLAY{320, 907}, NEXT{430, 907};

class TrackListTest : public PlayerTest {
protected:
    static std::vector<std::string> markedStreams()
    {
        std::vector<std::string> streams;
        for (const auto& row : findAll<ListItem>())
            if (row->isON())
                streams.push_back(row->stream_url);
        return streams;
    }

    void slowDrag(double from, double to)
    {
        press({300, from});
        wait(0.2);
        for (int move = 1; move <= 90; ++move) {
            // The finger arrives at move 30 and then rests for 60 steps, so the list has no speed
            // left at the release. From 300 to 800, move 15 is at 550.
            moveTo({300, mix(from, to, std::min(move / 30.0, 1.0))});
            step();
        }
        release({300, to});
        wait(1);
    }
};

TEST(DurationTextTest, CutsFractionsAndOmitsNoHours)
{
    const std::pair<double, const char*> cases[] = {
        {215'000, "03:35"},         {59'999, "00:59"}, {3'725'500, "01:02:05"},
        {360'000'000, "100:00:00"}, {0, "00:00"},      {std::nan(""), "00:00"}};
    for (const auto& [milliseconds, text] : cases)
        EXPECT_EQ(durationText(milliseconds), text);
}

TEST_F(TrackListTest, TheFooterStepsAndPausesOnceARowHasBeenTapped)
{
    network.reply(POPULAR, tracks("Hit", 2));
    machine.mixer().anyStream.length = 8000;
    connect();
    const auto button = find<PlayPauseBtn>();
    // With no row chosen yet the footer has nothing to step from or to play.
    tap(NEXT);
    tap(PLAY);
    EXPECT_THAT(machine.mixer().streamed, IsEmpty());
    EXPECT_FALSE(button->isPlaying());

    playRow("HIT 1");
    EXPECT_TRUE(button->isPlaying());
    // playRow() took two of the eight seconds.
    EXPECT_NEAR(button->percentage(), 0.25, 0.02);
    // There is nothing before the first row, so this leaves the track playing and the next tap
    // pauses it.
    tap(PREVIOUS);
    tap(PLAY);
    EXPECT_FALSE(music->playing() || button->isPlaying());

    tap(NEXT);
    // Hit 2 is the last row, so the second tap neither wraps round nor starts a new stream.
    tap(NEXT);
    wait(1);
    EXPECT_TRUE(music->playing() && button->isPlaying());
    // One second of eight, counted from the start of the second track.
    EXPECT_NEAR(button->percentage(), 0.125, 0.02);
    EXPECT_THAT(markedStreams(), ElementsAre("https://cdn.test/Hit2"));
    tap(PREVIOUS);
    EXPECT_THAT(machine.mixer().streamed, ElementsAre(streamOf("Hit1"), streamOf("Hit2"), streamOf("Hit1")));

    // Longer than the track, so it ends by itself; there is no step to another.
    wait(9);
    EXPECT_FALSE(button->isPlaying());
    tap(PLAY);
    EXPECT_TRUE(music->playing() && button->isPlaying());
}

TEST_F(TrackListTest, ATrackThatHasEndedPlaysFromItsBeginningAfterAVisitToTheChooser)
{
    network.reply(POPULAR, tracks("Hit", 2));
    machine.mixer().anyStream.length = 8000;
    connect();
    playRow("HIT 1");
    wait(9);
    player->switchPlayer();
    wait(1);
    tap(findText("SOUNDCLOUD"));
    wait(1);
    playRow("HIT 1");
    EXPECT_TRUE(music->playing() && find<PlayPauseBtn>()->isPlaying());
    // Going on from where the track stopped would start at its end.
    EXPECT_EQ(machine.mixer().played.back().start, 0);
}

TEST_F(TrackListTest, ATrackThatFailsToLoadSaysSoAndCanBeTriedAgain)
{
    network.reply(POPULAR, tracks("Hit", 2));
    machine.mixer().anyStream.error = "status 404";
    connect();
    const std::function<void()> attempts[] = {
        [this] { playRow("HIT 1"); },
        [this] { playRow("HIT 1"); },
        [this] { tap(NEXT); },
    };
    for (const auto& attempt : attempts) {
        attempt();
        wait(0.5);
        EXPECT_TRUE(findText("CANNOT BE PLAYED"));
        EXPECT_FALSE(find<PlayPauseBtn>()->isPlaying());
        wait(5);
    }
    // Three attempts but two entries, as the second try at Hit 1 is not reported again.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Hit1: status 404"), HasSubstr("Hit2: status 404")));

    machine.mixer().anyStream.error.clear();
    tap(PLAY);
    wait(1);
    EXPECT_TRUE(music->playing() && find<PlayPauseBtn>()->isPlaying());
    // PLAY tries the track that failed last, which NEXT had moved on to.
    EXPECT_EQ(machine.mixer().streamed.back(), streamOf("Hit2"));
    EXPECT_FALSE(findText("CANNOT BE PLAYED"));
}

TEST_F(TrackListTest, SteppingKeepsItsPositionAcrossLists)
{
    network.reply("q=X&", tracks("Found", 1));
    connect();
    playRow("HIT 3");
    searchFor("x");
    // The playing track is not among the results, so stepping has no neighbour to go to and leaves
    // it alone.
    tap(NEXT);
    tap(PREVIOUS);
    EXPECT_THAT(markedStreams(), IsEmpty());
    tap(find<SearchBtn>());
    tap(NEXT);
    // Back in the popular list its place is known again, and the next after 3 is 4.
    EXPECT_THAT(machine.mixer().streamed, ElementsAre(streamOf("Hit3"), streamOf("Hit4")));
}

TEST_F(TrackListTest, ALongListIsDraggedWithinItsBand)
{
    network.reply(POPULAR, tracks("Hit", 8));
    network.reply("q=X&", tracks("Found", 5));
    connect();
    const auto list = find<List>();
    slowDrag(300, 800);
    // The list is at its top already and can't be pulled further down.
    EXPECT_EQ(list->y(), 268);
    slowDrag(800, 400);
    // The finger's way of 400 is expected to move the list by 200.
    EXPECT_NEAR(list->y(), 268 - 200, 2);
    slowDrag(800, 300);
    // The end of the list stops at the footer's upper edge, however far the finger goes on.
    EXPECT_EQ(list->y() + list->height(), 960 - 106);
    // A drag that starts on a row must not count as a tap on it.
    EXPECT_THAT(markedStreams(), IsEmpty());

    searchFor("x");
    slowDrag(700, 300);
    // Five rows fit into the band, so the list does not move at all.
    EXPECT_EQ(list->y(), 198);
}

TEST_F(TrackListTest, OnlyATitleThatIsTooWideScrolls)
{
    open();
    player->init(TrackEntries{{.title = "Short"}, {.title = "A title that is much too wide for it"}});
    wait(0.1);
    const auto wide = findText("TOO WIDE");
    // The position at which the last of the title has come into view.
    const double end = 640 - 263 - 20 - wide->width();
    ASSERT_TRUE(waitUntil([&] { return wide->x() <= end; }));
    // The title rests at its end for about three seconds: 2.9 fall short of it, and the 0.12 below
    // go past it.
    wait(2.9);
    EXPECT_GT(wide->x(), end - 1);
    EXPECT_LE(wide->x(), end);
    wait(0.12);
    EXPECT_NEAR(wide->x(), 3, 1);
    wait(0.99);
    // It moves 30 in a second, from about 3 to about -27.
    EXPECT_NEAR(wide->x(), 3 - 30, 1);
    EXPECT_EQ(findText("SHORT")->x(), 0);

    usePhone(960, 640);
    wait(1);
    // The wider phone has room for the whole title, so it stops scrolling and goes back to its
    // start.
    EXPECT_EQ(wide->x(), 0);
}

TEST_F(TrackListTest, TheHeaderTurnsTypingIntoRequests)
{
    const auto header = stage().add<MusicPlayerHeader>();
    header->resize(640, 960);
    EventLog log(*header, MusicPlayerSearchEvent::SEARCH_REQUESTED);
    const auto field = find<SearchField>();
    // The button's last child is hidden while a tap would clear the field.
    const auto clearLook = [] { return !isShown(*find<SearchBtn>()->children().back()); };

    tap(field);
    EXPECT_EQ(field->text(), "");
    type("é");
    EXPECT_TRUE(clearLook());
    pressKey(Key::BACKSPACE);
    tap({300, 600});
    // The prompt comes back into the empty field and must not be taken for a search.
    EXPECT_EQ(field->text(), "SEARCH");
    EXPECT_FALSE(clearLook());

    tap(field);
    type("searc");
    type("h");
    pressKey(Key::ENTER);
    tap(find<SearchBtn>());

    std::vector<std::string> requests;
    for (const auto& event : log.all(MusicPlayerSearchEvent::SEARCH_REQUESTED))
        requests.push_back(event.searchRequest);
    // The last letter and ENTER together give a single SEARCH. The text happens to equal the
    // prompt and still counts, because it was typed.
    EXPECT_THAT(requests, ElementsAre("É", "", "SEARC", "SEARCH", ""));
}

TEST_F(TrackListTest, TheSearchKeyAfterTheClearButtonAsksForThePopularList)
{
    // The page has to exist before the header is made, as its input is taken from there.
    machine.page.emplace();
    const auto header = stage().add<MusicPlayerHeader>();
    header->resize(640, 960);
    EventLog log(*header, MusicPlayerSearchEvent::SEARCH_REQUESTED);
    const ScriptedTextInput& input = *machine.page->textInput;

    // The page's input keeps the keyboard through the tap.
    input.handlers.onFocus(true);
    input.handlers.onChange("x");
    tap(find<SearchBtn>());
    EXPECT_EQ(input.text, "SEARCH");
    // The field now holds the prompt, and ENTER must send an empty request and not the word
    // SEARCH.
    input.handlers.onKeyUp(Key::ENTER);

    std::vector<std::string> requests;
    for (const auto& event : log.all(MusicPlayerSearchEvent::SEARCH_REQUESTED))
        requests.push_back(event.searchRequest);
    EXPECT_THAT(requests, ElementsAre("X", "", ""));
}

TEST_F(TrackListTest, APagesInputShowsOnlyWhileTheListStandsStill)
{
    machine.page.emplace();
    usePhone(1280, 1920);
    connect();
    const ScriptedTextInput& input = *machine.page->textInput;
    // The colour is compared with itself and so left open; the other values must match.
    EXPECT_EQ(input.look, (NativeTextInput::Look{true, 56, 196, 980, 160, 140, input.look.colour}));
    // The page's input shows the prompt, so the player does not draw it a second time.
    EXPECT_FALSE(findText("SEARCH"));

    network.reply("q=X&", tracks("Found", 1));
    input.handlers.onFocus(true);
    EXPECT_EQ(input.text, "");
    input.handlers.onChange("x");
    wait(0.5);

    tap(findText("FOUND 1"));
    EXPECT_FALSE(input.look.visible);
    // While the panel moves, the player draws the text itself in place of the hidden input.
    EXPECT_THAT(shownTexts(), Contains("X"));
    wait(1);
    songButton->emit(MouseEvent::CLICK);
    // The panel is still on its way in after 0.5 s and has settled by 0.7 s; the input waits for
    // that.
    wait(0.5);
    EXPECT_FALSE(input.look.visible);
    wait(0.2);
    EXPECT_TRUE(input.look.visible);

    player->switchPlayer();
    wait(1);
    EXPECT_FALSE(input.look.visible);
}

} // namespace
} // namespace glimmora
