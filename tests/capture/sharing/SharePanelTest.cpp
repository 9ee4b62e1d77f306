/*
 * Plays a user's way through the share panel: saving, posting, uploading for a link, and what
 * shows when one of these fails. The fixture stands in for the host, answering the panel's
 * navigation events with Desktop, FacebookController and ShareUpload, whose results come back to
 * the panel. Tests click labels by their text and then read the shown texts and the time that
 * passed. log records TRY_AGAIN, by which the panel asks to leave, so a log that is no longer
 * empty means the panel is on its way out.
 */
#include "SharingTest.h"
#include "capture/saving/Desktop.h"
#include "capture/saving/DesktopMobile.h"
#include "capture/sharing/ShareModule.h"
#include "capture/sharing/ShareUpload.h"
#include "capture/sharing/UploadShareModule.h"
#include "capture/social/FacebookController.h"
#include "foundation/content/LifeStyleState.h"
#include "foundation/events/NavigationEvent.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Slack in seconds for times read from the frame clock.
constexpr double FRAMES = 0.04;
// The image server's address from SharingTest followed by the key in its scripted reply.
constexpr const char* LINK = "http://images.test/?f=K-1_a";
constexpr const char* POSTED = "FACEBOOK ALBUM CREATED";

/// The panel, under the least that its host does for it.
class SharePanelTest : public SharingTest {
protected:
    SharePanelTest()
    {
        panel->setFacebookReference(fb);
        panel->resize(1280, 720);
        // The handlers read picture and fb when the event comes, so a test may replace either one
        // after the panel is built.
        panel->on(NavigationEvent::SAVE_TO_DESKTOP, &stage(), [this] { Desktop::save(picture); });
        panel->on(NavigationEvent::UPLOAD_TO_FACEBOOK, &stage(),
                  [this] { fb->isLoggedIn() ? fb->upload(picture) : fb->login(); });
        panel->on(NavigationEvent::UPLOAD_SHARE, &stage(), [this] {
            ShareUpload::upload({panel.get(), &ShareModule::showShareUpload}, picture);
        });
        // Without this the panel would ask to leave but stay, and expectGone would fail.
        panel->on(NavigationEvent::TRY_AGAIN, panel.get(), [this] { panel->animateOut(); });
    }

    void open()
    {
        // Forgets the TRY_AGAIN of an earlier visit, so that expectGone can count exactly one.
        log.clear();
        panel->animateIn();
        wait(1);
    }

    void choose(std::string_view text) { click(findText(text)); }

    void logIn()
    {
        fb->login();
        login.grant();
        step(2);
    }

    double secondsUntil(const std::function<bool()>& condition)
    {
        const double start = frameClock().seconds();
        // If the condition never comes true the test fails here, and the time returned is just how
        // long was waited.
        EXPECT_TRUE(waitUntil(condition));
        return frameClock().seconds() - start;
    }
    double secondsUntilShown(std::string_view text)
    {
        return secondsUntil([=] { return shows(text); });
    }
    double secondsUntilLeft()
    {
        return secondsUntil([this] { return !log.empty(); });
    }

    void expectGone()
    {
        // Leaves time for the way out; the count then shows that the panel asked once and not
        // again.
        wait(1.5);
        EXPECT_EQ(log.count(NavigationEvent::TRY_AGAIN), 1);
        EXPECT_THAT(shownTexts(), IsEmpty());
    }

    /// The message shows, no confirmation does, and the bar works.
    void expectChoicesBackWith(std::string_view message)
    {
        secondsUntilShown(message);
        // Longer than a confirmation stays, which is at most 2.8 seconds in these tests. A panel
        // that had taken the failure for a success would have asked to leave by now.
        wait(3.5);
        EXPECT_THAT(shownTexts(), ElementsAre("SAVE", "/", "SHARE", "/", "POST IMAGE", "/", "CANCEL", message));
        EXPECT_TRUE(log.empty());
        choose("CANCEL");
        expectGone();
    }

    std::shared_ptr<FacebookController> fb = make<FacebookController>();
    std::shared_ptr<ShareModule> panel = stage().add<ShareModule>();
    // Must stay below panel, since members are built in the order of their declaration and this
    // one watches it.
    EventLog log{*panel, NavigationEvent::TRY_AGAIN};
    Question<ScriptedDialogs::File, SaveOutcome>& saves = machine.dialogs().saves;
};

TEST_F(SharePanelTest, SavesOneFileAtATimeAndConfirmsOnlyAWrittenOne)
{
    open();
    LifeStyleState::activeIndex = 1;
    choose("SAVE");
    // While the first save is open, neither a second one nor CANCEL has an effect.
    choose("SAVE");
    choose("CANCEL");
    ASSERT_EQ(saves.asked.size(), 1u);
    EXPECT_EQ(saves.asked[0].name, "Tarvex Glimmora TESSMAR.jpg");
    EXPECT_EQ(saves.asked[0].content, machine.codec().encodeJpeg(picture->pixels(), 100));

    // A cancelled dialog is no failure: no message is expected, and four seconds later SAVE works
    // again.
    saves.answer(SaveOutcome::Cancelled);
    wait(4);
    choose("SAVE");
    // Time spent in the dialog must not count towards the confirmation: it shows 0.2 seconds after
    // the answer and stays 2.8, which makes 3 seconds in all.
    wait(4);
    saves.answer(SaveOutcome::Saved);
    EXPECT_NEAR(secondsUntilShown("SUCCESSFULLY SAVED"), 0.2, FRAMES);
    EXPECT_NEAR(secondsUntilLeft(), 2.8, FRAMES);
    expectGone();
}

TEST_F(SharePanelTest, ThePhonesSaverReportsThroughThePhotoLibrary)
{
    // Results come from the shared roll, not from the save call, so the log must watch the roll
    // before the first save.
    const EventLog library(DesktopMobile::roll(), Event::COMPLETE, SharingEvent::FAILED);
    for (const SaveOutcome outcome : {SaveOutcome::Saved, SaveOutcome::Failed}) {
        DesktopMobile::save(picture);
        machine.dialogs().photos.answer(outcome);
        step();
    }
    EXPECT_THAT(library.types(), ElementsAre("complete", "sharingFailed"));
}

TEST_F(SharePanelTest, ALoginLeadsToThePromptAndTheConfirmationWaitsForThePost)
{
    open();
    choose("POST IMAGE");
    login.grant();
    wait(1.5);
    EXPECT_THAT(shownTexts(), ElementsAre("POST TO FACEBOOK ALBUM"));
    choose("POST TO FACEBOOK ALBUM");
    // A quick post still leaves 3 seconds after the click, 0.4 before the message and 2.6 with it.
    EXPECT_NEAR(secondsUntilShown(POSTED), 0.4, FRAMES);
    EXPECT_NEAR(secondsUntilLeft(), 2.6, FRAMES);
    expectGone();

    open();
    network.delay("/me/photos", 6);
    // The login from the first visit still holds, so this click posts at once without the prompt.
    // The slow reply moves the message to 6 seconds, and its 2.6 seconds run from there.
    choose("POST IMAGE");
    EXPECT_NEAR(secondsUntilShown(POSTED), 6, 2 * FRAMES);
    EXPECT_NEAR(secondsUntilLeft(), 2.6, FRAMES);
    expectGone();
    EXPECT_EQ(network.requestsTo("/me/photos").size(), 2u);
}

TEST_F(SharePanelTest, ALoginThatEndsAfterAnotherChoiceChangesNothing)
{
    for (const char* choice : {"CANCEL", "SAVE"}) {
        // A new controller for each round, because the last round's login succeeded and POST IMAGE
        // would otherwise post.
        fb = make<FacebookController>();
        panel->setFacebookReference(fb);
        open();
        choose("POST IMAGE");
        // A pending login does not block the other choices, as a pending save does.
        choose(choice);
        wait(2);
        const auto before = shownTexts();
        login.grant();
        wait(2);
        EXPECT_TRUE(fb->isLoggedIn());
        EXPECT_EQ(shownTexts(), before);
        // The late login must not make the panel clickable again either.
        EXPECT_FALSE(panel->mouseChildren);
    }
}

TEST_F(SharePanelTest, EveryFailureSaysSoAndGivesTheChoicesBack)
{
    struct Case {
        const char* choice;
        const char* message;
        std::function<void()> arrange;
    };
    // The order matters, as what one case arranges stays in force for those after it. The first
    // posting failure logs in, which the later posting cases rely on. Once picture is null it
    // stays null, so the next case has nothing to arrange, and the last shows that a missing
    // address is reported ahead of a missing snapshot.
    const Case cases[] = {
        {"SAVE", "THE SNAPSHOT COULD NOT BE SAVED", [&] { saves.answer(SaveOutcome::Failed); }},
        {"SHARE", "YOUR FACE COULD NOT BE UPLOADED", [&] { network.fail("/save_image.php"); }},
        {"POST IMAGE", "THE LOGIN WAS NOT COMPLETED", [&] { login.abandon(); }},
        {"POST IMAGE", "THE SNAPSHOT COULD NOT BE POSTED",
         [&] {
             logIn();
             network.fail("/me/photos", 500);
         }},
        {"POST IMAGE", "THE SNAPSHOT COULD NOT BE POSTED", [&] { network.hold("/me/photos"); }},
        // There is no snapshot while the GPU context is lost.
        {"SAVE", "THE SNAPSHOT COULD NOT BE SAVED", [&] { picture = nullptr; }},
        {"POST IMAGE", "THE SNAPSHOT COULD NOT BE POSTED", [] {}},
        {"POST IMAGE", "POSTING IS NOT AVAILABLE", [&] { machine.settings.socialApi = ""; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        // Runs before the choice, so a scripted dialog or login gets its answer ahead of the
        // question.
        each.arrange();
        open();
        choose(each.choice);
        expectChoicesBackWith(each.message);
    }
}

TEST_F(SharePanelTest, TheLinkCanBeCopiedSharedAndClosed)
{
    // With a host page, the shared link goes out through the page's window.open instead of the
    // system's browser call.
    machine.page.emplace();
    open();
    choose("SHARE");
    EXPECT_NEAR(secondsUntilShown(LINK), 1, FRAMES);
    wait(1);
    // Odd sizes put the centre on a half pixel, 450.5 by 250.5, and the tolerance of 1 leaves room
    // for rounding.
    panel->resize(901, 501);
    const auto link = find<UploadShareModule>();
    EXPECT_NEAR(link->x() + link->width() / 2, 450.5, 1);
    EXPECT_NEAR(link->y() + link->height() / 2, 250.5, 1);

    choose(LINK);
    // Empties the clipboard while reading it, so that the later check proves COPY URL filled it
    // again.
    EXPECT_EQ(std::exchange(machine.system().clipboard, ""), LINK);
    wait(0.1);
    EXPECT_EQ(findText(LINK)->selectedText(), LINK);
    choose("COPY URL");
    EXPECT_EQ(machine.system().clipboard, LINK);

    choose("SHARE LINK");
    ASSERT_EQ(machine.page->calls.size(), 1u);
    EXPECT_EQ(machine.page->calls[0].path, "window.open");
    EXPECT_EQ(std::get<std::string>(machine.page->calls[0].arguments.at(0)),
              std::string("https://social.test/sharer.php?u=") + LINK);
    // Without an address for the social site the click yields a message, and the page still counts
    // a single call.
    machine.settings.socialSite = "";
    choose("SHARE LINK");
    secondsUntilShown("POSTING IS NOT AVAILABLE");
    EXPECT_EQ(machine.page->calls.size(), 1u);

    choose("CLOSE");
    expectGone();
}

TEST_F(SharePanelTest, AWindowSharesTheLinkInTheBrowser)
{
    open();
    choose("SHARE");
    wait(2);
    choose("SHARE LINK");
    EXPECT_THAT(machine.system().openedLinks, ElementsAre(std::string("https://social.test/sharer.php?u=") + LINK));
}

TEST_F(SharePanelTest, LabelsAndMessagesStandOutOverAWhiteFace)
{
    stage().graphics().fillRect({0, 0, 1280, 720}, WHITE);
    open();
    choose("POST IMAGE");
    login.abandon();
    // Takes the pointer off the bar, so that no label is measured in its hovered look.
    moveTo({0, 0});
    wait(1);
    useGl();
    const Picture shot = screen();
    for (const char* text : {"SAVE", "CANCEL", "THE LOGIN WAS NOT COMPLETED"}) {
        const auto label = findText(text);
        // Scans one row through the middle of the label, in stage coordinates. The darkest pixel
        // counts as the ground and the lightest as the ink, which fits light text on a dark
        // backing.
        const Point left = label->localToGlobal({0, label->height() / 2});
        int ground = 255, ink = 0;
        for (int x = 0; x < label->width(); ++x) {
            const int grey = level(shot.pixel(toInt(left.x) + x, toInt(left.y)), Channel::Green);
            ground = std::min(ground, grey);
            ink = std::max(ink, grey);
        }
        // An approximate contrast ratio with gamma 2.2. White ink gives 1.05, so a ground of 89
        // passes at about 7.06 while one of 90 fails at about 6.95.
        const auto luminance = [](int grey) { return std::pow(grey / 255.0, 2.2) + 0.05; };
        EXPECT_GT(luminance(ink) / luminance(ground), 7) << text;
    }
}

TEST_F(SharePanelTest, AFailedUploadWithoutABarLeavesByItself)
{
    network.fail("/save_image.php");
    // Opens the link view directly, with no choices to return to, so after the message the panel
    // leaves without a click.
    panel->openShareLinks();
    wait(2);
    EXPECT_THAT(shownTexts(), ElementsAre("YOUR FACE COULD NOT BE UPLOADED"));
    secondsUntilLeft();
    expectGone();
}

} // namespace
} // namespace glimmora
