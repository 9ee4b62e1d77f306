/*
 * Plays through the share panel: saving a picture to the device, posting it through a login, and
 * the ways in which either can fail or be given up. The fixture opens the panel, taps a choice and
 * draws for a moment so that a snapshot can be taken; the scripted dialogs, login and network then
 * answer when the test says so. Tests that post must call useSocialNetwork() before openPanel().
 * What the panel shows is read as text, and closing it must also set the scene going again.
 */
#include "engine/render/ParticleFieldRenderer.h"
#include "engine/scene/IControllerCustom.h"
#include "mobile/MobileTest.h"
#include "mobile/overlay/OverlayButtons.h"

namespace glimmora {
namespace {

constexpr std::string_view POST = "POST TO FACEBOOK", SAVE = "SAVE TO DEVICE", POSTED = "POSTED TO FACEBOOK";
/// Few pixels, for the frames that have to be drawn round a snapshot.
constexpr double DENSITY = 0.125;

class MobileSharingTest : public MobileTest {
protected:
    void openPanel()
    {
        resize(640, 960, DENSITY);
        useAnalytics();
        reachVisualiser();
        tapAndWait(find<ShareBtn>());
    }

    /// Takes 0.1 s, in which a snapshot can be taken.
    void drawBriefly()
    {
        useGl();
        wait(0.1);
        loseContext();
    }

    /// Taps a choice, and goes on to just after its request.
    void request(std::string_view choice)
    {
        // The click, the 0.95 s and the 0.1 s of drawing add up to 1.05 s, by which time the login
        // page or the photo dialog has been asked for.
        clickText(choice);
        wait(0.95);
        drawBriefly();
    }

    void logInAndPost()
    {
        request(POST);
        // The grant answers a login page that request() has already opened, so it can't come
        // earlier. The drawing after it gives the post its snapshot.
        machine.login().grant();
        drawBriefly();
    }

    std::size_t posts() { return machine.network().requestsTo("/me/photos").size(); }
    static bool isChoosing() { return shows(POST) && shows(SAVE) && !shows("SAVING"); }
    static bool isClosed()
    {
        // An empty panel is not enough: effects must run and the camera must be active again.
        return shownTexts().empty() && !shell().renderer->pauseEffects && !shell().renderer->supressEffects &&
               shell().cameraController->active();
    }
};

TEST_F(MobileSharingTest, ASaveIsConfirmedAndClosesThePanel)
{
    openPanel();
    request(SAVE);
    const Bytes& photo = machine.dialogs().photos.asked.at(0).content;
    EXPECT_TRUE(asText(photo).starts_with("\xFF\xD8\xFF"));
    // A save that has only just begun can't be closed with the corner button; compare the wait of
    // 11 seconds in NoSaveIsADeadEnd.
    tapAndWait(cornerButton());
    EXPECT_THAT(shownTexts(), testing::ElementsAre("SAVING"));

    machine.dialogs().photos.answer(SaveOutcome::Saved);
    wait(0.8);
    EXPECT_THAT(shownTexts(), testing::ElementsAre("SAVED TO CAMERA ROLL"));
    wait(0.7);
    EXPECT_TRUE(isClosed());
    EXPECT_EQ(pageViews("SAVE_TO_CAMERA_ROLL:"), 1);
}

TEST_F(MobileSharingTest, ADoubleTapIsOneChoice)
{
    useSocialNetwork();
    openPanel();
    clickText(POST);
    wait(0.1);
    // The second click comes 0.1 s after the first. A single abandon() must settle both, or the
    // panel would still be busy when the corner button is tapped.
    request(POST);
    machine.login().abandon();
    wait(1);
    tapAndWait(cornerButton());
    EXPECT_TRUE(isClosed());
}

TEST_F(MobileSharingTest, NoSaveIsADeadEnd)
{
    openPanel();
    for (const SaveOutcome outcome : {SaveOutcome::Failed, SaveOutcome::Cancelled}) {
        // The answer is laid down before the save asks for it, so each round ends without further
        // help.
        machine.dialogs().photos.answer(outcome);
        request(SAVE);
        wait(1);
        EXPECT_TRUE(isChoosing());
        // A failure is explained, while a cancelled save goes back to the choices without a
        // message.
        EXPECT_EQ(shows("COULD NOT BE SAVED"), outcome == SaveOutcome::Failed);
    }

    request(SAVE);
    wait(11);
    tapAndWait(cornerButton());
    EXPECT_TRUE(isClosed()) << "a library that never answers can be given up on";
    // An answer that comes after the panel was given up must not bring up a confirmation.
    machine.dialogs().photos.answer(SaveOutcome::Saved);
    wait(0.8);
    EXPECT_TRUE(isClosed());
}

TEST_F(MobileSharingTest, APostIsConfirmedOnceItHasArrivedAndNoSoonerThanThreeSeconds)
{
    useSocialNetwork();
    openPanel();
    logInAndPost();
    // At this point the post has been answered but three seconds have not passed since it began;
    // 0.6 s later they have.
    wait(3);
    EXPECT_FALSE(shows(POSTED));
    wait(0.6);
    EXPECT_TRUE(shows(POSTED));
    wait(1);
    EXPECT_TRUE(isClosed());

    // Now the reply is the slow part: six seconds are well past the minimum, and SAVING stays
    // until the reply is released.
    machine.network().hold("/me/photos");
    tapAndWait(find<ShareBtn>());
    request(POST);
    wait(6);
    EXPECT_THAT(shownTexts(), testing::ElementsAre("SAVING"));
    machine.network().release("/me/photos");
    wait(0.8);
    EXPECT_TRUE(shows(POSTED));
    wait(1);
    EXPECT_EQ(posts(), 2U);
    // The second post uses the login of the first, so one page was asked for in two posts.
    EXPECT_EQ(machine.login().pages.asked.size(), 1U);
    EXPECT_EQ(pageViews("UPLOAD_TO_FACEBOOK:"), 2);
}

TEST_F(MobileSharingTest, AFailedPostSaysSo)
{
    useSocialNetwork();
    machine.network().fail("/me/photos", 500);
    openPanel();
    logInAndPost();
    // A failure does not wait for the three seconds that a confirmation takes.
    wait(1);
    EXPECT_TRUE(isChoosing() && shows("COULD NOT BE POSTED"));
    EXPECT_FALSE(waitUntil([] { return shows(POSTED); }, 5));
    // The message has gone by now and just the choices are left.
    EXPECT_THAT(shownTexts(), testing::ElementsAre(POST, SAVE));
    EXPECT_EQ(pageViews("UPLOAD_TO_FACEBOOK:"), 0);
}

TEST_F(MobileSharingTest, LoginsThatCameToNothingLeaveNoPostBehind)
{
    useSocialNetwork();
    openPanel();

    clickText(POST);
    // Cancels before the login page is asked for; request() would have waited long enough to open
    // it.
    wait(0.6);
    tapAndWait(cornerButton());
    EXPECT_TRUE(machine.login().pages.asked.empty()) << "cancelled while the request was waiting";
    ASSERT_TRUE(isChoosing());

    request(POST);
    // Going to the background with the login page open must not end the application.
    setForeground(false);
    setForeground(true);
    EXPECT_FALSE(machine.system().exited);
    resize(960, 640, DENSITY);
    // The page follows the stage when the phone is turned, and stays 100 shorter than its 640.
    EXPECT_EQ(machine.login().pages.asked.at(0).viewport->height, 540);
    resize(640, 960, DENSITY);
    tapAndWait(cornerButton());
    EXPECT_FALSE(machine.login().pages.isOpen());
    ASSERT_TRUE(isChoosing());

    request(POST);
    machine.login().abandon();
    drawBriefly();
    wait(1);
    EXPECT_TRUE(isChoosing() && shows("LOGIN WAS NOT COMPLETED"));
    EXPECT_EQ(posts(), 0U);
    EXPECT_TRUE(globalSettings().exitable);

    logInAndPost();
    wait(5);
    // One post after four attempts shows that none of the three given up was sent later.
    EXPECT_EQ(posts(), 1U);
    EXPECT_TRUE(isClosed());
}

TEST_F(MobileSharingTest, WithoutASocialNetworkItSaysSoAndCanBeClosed)
{
    openPanel();
    choose(POST);
    wait(0.6);
    EXPECT_TRUE(isChoosing() && shows("NOT AVAILABLE"));

    EventLog taps(stage(), MouseEvent::CLICK);
    tapAndWait(cornerButton());
    EXPECT_TRUE(isClosed());
    // The tap that closes the panel must not reach the stage as a click.
    EXPECT_TRUE(taps.empty());
}

} // namespace
} // namespace glimmora
