/*
 * Works the side menu as a user would, by tapping its texts, and checks the event, page views,
 * music and views that follow. Every test starts with the menu open and a song playing. The menu
 * acts on a tap only after a delay, so most taps go through helpers that wait for it.
 */
#include "capture/views/FaceCaptureView.h"
#include "engine/assets/GenericPreloader.h"
#include "engine/particles/ParticleFieldBuffer.h"
#include "mobile/MobileTest.h"
#include "mobile/menu/MenuEntries.h"
#include "mobile/menu/MenuMobile.h"

namespace glimmora {
namespace {

class MobileMenuTest : public MobileTest {
protected:
    MobileMenuTest()
    {
        // Analytics have to be set up before reachMenu launches the program.
        useAnalytics();
        reachMenu();
    }

    // The menu has to exist, even if it is hidden, since the result of find is dereferenced
    // unchecked.
    static MenuMobile& menu() { return *find<MenuMobile>(); }
    static bool spins() { return isShown(*layer().preloaderAnim->container); }
};

TEST_F(MobileMenuTest, OfQuickTapsOnlyTheLastActs)
{
    EventLog log(gui(), NavigationEvent::SECTION_CHANGE);
    clickText("SNAP A PHOTO");
    wait(0.3);
    clickText("KINDRO");
    wait(0.3);
    clickText("VOSKEL");
    // By these waits, the first tap is 1.05 seconds old and the last 0.45, and still nothing has
    // happened. A later tap thus cancels the earlier ones, and the single event follows within the
    // next second.
    wait(0.45);
    EXPECT_TRUE(log.empty());
    wait(1);

    EXPECT_EQ(log.count(NavigationEvent::SECTION_CHANGE), 1);
    EXPECT_EQ(preset(), "VOSKEL");
    EXPECT_EQ(pageViews("LIFE_STYLE_SELECTED:"), 1);
    EXPECT_EQ(pageViews("LIFE_STYLE_SELECTED:VOSKEL"), 1);
    // A cancelled tap leaves no page view either.
    EXPECT_EQ(pageViews("TAKE_A_SNAPSHOT"), 0);
    EXPECT_FALSE(isShown(menu()));
}

TEST_F(MobileMenuTest, ItWaitsJustOffTheStageHoweverOftenItIsClosedOrThePhoneIsTurned)
{
    choose("KINDRO");
    tapAndWait(lifestyleButton(0));
    // Closed, the menu lies one stage width to the left: -640 at first, and -960 once the phone is
    // turned, though nobody reopened it in between.
    EXPECT_NEAR(menu().x(), -640, 0.01);
    resize(960, 640);
    EXPECT_NEAR(menu().x(), -960, 0.01);

    tapAndWait(cornerButton());
    for (const auto& entry : findAll<NavigationBtn>(menu())) {
        const Rect bounds = entry->getBounds(stage());
        EXPECT_TRUE(bounds.x > 0 && bounds.y > 0 && bounds.x + bounds.width < 960 && bounds.y + bounds.height < 640);
    }
}

TEST_F(MobileMenuTest, AFaceClosesItAndCanThenBeDiscarded)
{
    // Taken before there is a face, because the button moves while there is one and has to return
    // to this row.
    const double ownRow = find<SwitchPlayerBtn>()->y();
    makeFace();
    EXPECT_TRUE(ParticleFieldBuffer::overrideBuffer);
    EXPECT_FALSE(isShown(menu()) || find<FaceCaptureView>());
    EXPECT_TRUE(music().playing());

    tapAndWait(cornerButton());
    EXPECT_FALSE(shows("SNAP A PHOTO") || shows("UPLOAD A PHOTO"));
    // With both photo entries hidden, this button moves up to the row of the upload button, which
    // still exists and keeps its place.
    EXPECT_EQ(find<SwitchPlayerBtn>()->y(), find<UploadAPhotoBtn>()->y());

    choose("DISCARD PHOTO");
    wait(0.5);
    EXPECT_FALSE(ParticleFieldBuffer::overrideBuffer);
    EXPECT_TRUE(shows("SNAP A PHOTO") && shows("UPLOAD A PHOTO") && !shows("DISCARD PHOTO"));
    EXPECT_EQ(find<SwitchPlayerBtn>()->y(), ownRow);
    EXPECT_EQ(pageViews("DISPOSE_FACE:"), 1);
}

TEST_F(MobileMenuTest, TheCameraSpinsUntilItsPreviewAndClosingItLeadsBackToTheMenu)
{
    machine.cameras().devices.push_back({});
    // An unanswered permission holds the camera back before its preview, so the spinner can be
    // seen. Allowing it below lets the preview come.
    machine.cameras().permission = ScriptedCameras::Permission::Unanswered;
    choose("SNAP A PHOTO");
    EXPECT_TRUE(spins());
    EXPECT_FALSE(music().playing());

    machine.cameras().permission = ScriptedCameras::Permission::Allowed;
    EXPECT_TRUE(waitUntil([] { return !spins(); }, 10));

    tapAndWait(cornerButton());
    EXPECT_FALSE(find<FaceCaptureView>());
    // Closing the view must also release the camera.
    EXPECT_EQ(machine.cameras().inUse, 0);
    EXPECT_TRUE(shows("SNAP A PHOTO") && music().playing());
}

TEST_F(MobileMenuTest, WithoutACameraItComesBackByItself)
{
    choose("SNAP A PHOTO");
    // No device was added, so the view has to give up by itself, and the spinner must go with it.
    EXPECT_TRUE(waitUntil([] { return !find<FaceCaptureView>() && !spins(); }, 6));
    EXPECT_TRUE(music().playing());
}

TEST_F(MobileMenuTest, SwitchingThePlayerBringsTheChooserBack)
{
    choose("SWITCH PLAYER");
    EXPECT_TRUE(shows("MY MUSIC"));
    EXPECT_FALSE(music().playing());
    EXPECT_EQ(pageViews("SWITCH_PLAYER:"), 1);
}

} // namespace
} // namespace glimmora
