/*
 * Takes the user through replacing the built-in face with their own, by photo or by webcam, and
 * back out again. A menu choice opens a FaceTool behind a curtain that silences the music and
 * hides the texts; it ends either with a READY event and a filled
 * ParticleFieldBuffer::overrideBuffer, or with the unchanged main screen. The scripted dialogs and
 * cameras decide which way it goes, and the camera tests also count the devices in use, so that
 * none stays open after the tool has gone.
 */
#include "capture/views/FaceTool.h"
#include "desktop/DesktopTest.h"
#include "engine/assets/Images.h"
#include "engine/particles/ParticleFieldBuffer.h"
#include "support/EventLog.h"

namespace glimmora {
namespace {

class OwnFaceTest : public DesktopTest {
protected:
    OwnFaceTest()
    {
        // Both are set up before a test reaches the main screen: the page, because a test calls
        // into it, and one default camera, because the menus are to offer the webcam.
        machine.page.emplace();
        machine.cameras().devices.emplace_back();
    }

    /// The lifestyles' screen is back, and nothing is left of the tool.
    void expectMainScreen()
    {
        EXPECT_FALSE(find<FaceTool>());
        EXPECT_FALSE(isShown(*gui().curtain));
        EXPECT_TRUE(music().playing());
        for (const char* text : {"UPLOAD A PICTURE", "GO FULL SCREEN", "SEE MORE MODELS"})
            EXPECT_TRUE(shows(text)) << text;
        // These captions belong to the screen with the user's own face, so one of them still
        // showing means that the return was incomplete.
        for (const char* text : {"TAKE A SNAPSHOT", "EFFECTS", "CUSTOMIZE"})
            EXPECT_FALSE(shows(text)) << text;
    }
};

TEST_F(OwnFaceTest, APhotoBecomesTheFaceWhichOutlastsAPickAndGoesAtARestart)
{
    reachMainScreen();
    EventLog log(gui(), CustomVoxelEvent::READY);
    makeFace();
    EXPECT_EQ(log.count(CustomVoxelEvent::READY), 1);
    // This static buffer marks that the user's face is in force. It has to survive the pick of
    // another lifestyle below and be empty again after RESTART.
    EXPECT_TRUE(ParticleFieldBuffer::overrideBuffer);
    EXPECT_FALSE(find<FaceTool>() || isShown(*gui().curtain));
    EXPECT_TRUE(music().playing());
    EXPECT_TRUE(shows("TAKE A SNAPSHOT") && shows("EFFECTS") && shows("AMBER MILE"));

    pick(2);
    wait(2);
    EXPECT_TRUE(ParticleFieldBuffer::overrideBuffer);
    EXPECT_FALSE(shows("UPLOAD A PICTURE"));

    clickText("RESTART");
    // With the pointer here, a slider panel that was still in force would open and show EFFECTS,
    // which expectMainScreen does not allow.
    moveTo({10, 600}); // where the sliders open
    wait(4);
    EXPECT_FALSE(ParticleFieldBuffer::overrideBuffer);
    expectMainScreen();
}

TEST_F(OwnFaceTest, TheToolHasTheScreenToItselfWhateverWasUnderWay)
{
    reachMainScreen();
    pick(1);
    choose("UPLOAD A PICTURE");
    wait(4);
    EXPECT_EQ(gui().curtain->alpha(), 1);
    EXPECT_FALSE(music().playing());
    EXPECT_THAT(shownTexts(), testing::IsEmpty());

    // The page switches the lifestyle while the curtain is up, and no text may appear over the
    // tool. The switch still counts: PAPER CROWN, seen afterwards, is a KINDRO song. The page's 3
    // therefore means index 2, as it counts from one.
    machine.page->invoke("switchVisualizer", {3.0});
    wait(5);
    EXPECT_THAT(shownTexts(), testing::IsEmpty());

    // An empty pick stands for a dialog closed without a file, and it ends the tool.
    machine.dialogs().pick({});
    wait(1);
    EXPECT_TRUE(shows("PAPER CROWN")) << "the songs come back with the navigation";
    wait(3.5);
    expectMainScreen();
    EXPECT_TRUE(shows("PAPER CROWN") && shows("USE WEBCAM"));
}

TEST_F(OwnFaceTest, BackReplacesTheToolByANewOne)
{
    reachMainScreen();
    choose("UPLOAD A PICTURE");
    machine.dialogs().pick({{"portrait.jpg", *Images::highResPhotoData().content()}});
    wait(2);
    clickText("BACK");
    wait(1);
    // The second request comes from the new tool, which asks for a file by itself. Exactly one
    // FaceTool may be left, so the old one must be gone and not merely covered.
    EXPECT_EQ(machine.dialogs().opens.asked.size(), 2u);
    EXPECT_EQ(findAll<FaceTool>().size(), 1u);
    EXPECT_FALSE(music().playing());
}

TEST_F(OwnFaceTest, ACameraThatIsRefusedGoneOrUselessIsNotOfferedAgain)
{
    using Device = ScriptedCameras::Device;
    using Permission = ScriptedCameras::Permission;
    // One way for the webcam to fail, given by the answer to the permission request and the
    // devices present at that time.
    struct Case {
        const char* search;
        Permission permission;
        std::vector<Device> devices; // what is plugged in once the menus are built
    };
    // The first device runs but delivers no frame, the second stays in the opening state, so
    // neither ever gives a picture.
    const Device silent{.frame = std::nullopt}, opening{.state = CameraStream::State::Opening};
    for (const Case& each :
         {Case{"refused", Permission::Refused, {Device{}}}, Case{"unplugged", Permission::Refused, {}},
          Case{"silent", Permission::Allowed, {silent}}, Case{"never opens", Permission::Allowed, {opening}}}) {
        SCOPED_TRACE(each.search);
        restart();
        machine.cameras().permission = each.permission;
        // The menus are built while a working device is there, so USE WEBCAM can be chosen. Only
        // afterwards is the list replaced by that of the case, which for "unplugged" is empty.
        machine.cameras().devices = {Device{}};
        reachMainScreen();
        machine.cameras().devices = each.devices;
        choose("USE WEBCAM");
        // The tool has to give up by itself, without a click. ASSERT stops here if it does not, as
        // the later checks presume that it has closed.
        ASSERT_TRUE(waitUntil([] { return !find<FaceTool>(); }));
        wait(3);
        expectMainScreen();
        EXPECT_FALSE(shows("USE WEBCAM"));
        // A different lifestyle brings its own menu, and that one must leave out the webcam too.
        pick(3);
        wait(2);
        EXPECT_TRUE(shows("UPLOAD A PICTURE") && !shows("USE WEBCAM"));
        EXPECT_EQ(machine.cameras().inUse, 0);
    }
}

TEST_F(OwnFaceTest, BackLeadsOutOfTheCameraSearchWhateverItWaitsFor)
{
    using Permission = ScriptedCameras::Permission;
    using State = CameraStream::State;
    // A point at which the user turns back, reached by letting the search run for that many
    // seconds under the given permission and device state.
    struct Case {
        const char* waitingFor;
        Permission permission;
        State state;
        double seconds;
    };
    for (const Case& each : {Case{"an answer that never comes", Permission::Unanswered, State::Running, 30},
                             Case{"a device that is still opening", Permission::Allowed, State::Opening, 5},
                             Case{"the user, in front of a camera that works", Permission::Allowed, State::Running, 2},
                             Case{"a camera that is barely asked for", Permission::Unanswered, State::Running, 0.4}}) {
        SCOPED_TRACE(each.waitingFor);
        restart();
        ScriptedCameras& cameras = machine.cameras();
        cameras.permission = each.permission;
        cameras.devices = {{.name = "A", .state = each.state}, {.name = "B", .state = each.state}};
        reachMainScreen();
        EventLog log(gui(), CustomVoxelEvent::READY);
        choose("USE WEBCAM");
        wait(each.seconds);
        // Held weakly, so that the test does not keep the tool alive itself. That it has expired
        // after BACK shows that no owner is left.
        const std::weak_ptr<FaceTool> tool = find<FaceTool>();
        ASSERT_FALSE(tool.expired());
        EXPECT_EQ(cameras.inUse, 1);

        clickText("BACK");
        wait(4);
        expectMainScreen();
        EXPECT_TRUE(shows("USE WEBCAM")) << "leaving is no failure of the camera";
        EXPECT_TRUE(log.empty());
        EXPECT_TRUE(tool.expired());
        EXPECT_EQ(cameras.inUse, 0);

        // A search that went on would now try the other camera.
        const std::size_t opened = cameras.opened.size();
        // Permission granted and a first device that fails would both push a live search onwards,
        // so the number of opened cameras must stay the same through the next 15 s.
        cameras.permission = Permission::Allowed;
        cameras.devices[0].state = State::Failed;
        wait(15);
        EXPECT_EQ(cameras.opened.size(), opened);
        EXPECT_EQ(cameras.inUse, 0);

        // Another lifestyle's menu offers the webcam too, and a second search makes the face.
        cameras.devices[0].state = State::Running;
        pick(2);
        wait(2);
        EXPECT_TRUE(shows("UPLOAD A PICTURE") && shows("USE WEBCAM"));
        choose("USE WEBCAM");
        wait(7);
        click({stage().stageWidth() / 2, stage().stageHeight() / 3});
        wait(2);
        clickText("CONTINUE");
        wait(4.5);
        // The log was empty after BACK, so this one event belongs to the second search.
        EXPECT_EQ(log.count(CustomVoxelEvent::READY), 1);
        EXPECT_TRUE(shows("TAKE A SNAPSHOT"));
        EXPECT_EQ(cameras.inUse, 0);
    }
}

} // namespace
} // namespace glimmora
