/*
 * Follows the phone's capture screen from the camera or the photo picker to the finished face. The
 * fixture turns the application into a phone, opens the screen for one kind of source and logs its
 * events. Taps stand for the user: one anywhere takes the shot, and the buttons are then found by
 * their texts. Camera faces come out mirrored and uploaded ones upright. However a capture ends,
 * the camera must be released.
 */
#include "capture/views/FaceCaptureView.h"

#include "capture/camera/Video.h"
#include "capture/face/FaceTest.h"

namespace glimmora {
namespace {

using Permission = ScriptedCameras::Permission;
using testing::ElementsAre;

constexpr Point CLOSE{50, 50}, ANYWHERE{300, 300};

class FaceCaptureViewTest : public FaceTest {
protected:
    FaceCaptureViewTest() { becomePhone(); }

    /// As the host does, it listens only once the screen is on the stage.
    void open(std::string_view kind)
    {
        stage().removeChildren();
        log.clear();
        view = stage().add<FaceCaptureView>(kind);
        log.watch(*view, CustomVoxelEvent::READY, Event::CANCEL, Event::INIT);
        layOut();
    }

    void layOut() { view->resize(toInt(stage().stageWidth()), toInt(stage().stageHeight())); }

    /// The frame's quarters as the preview places them on the stage.
    static Quarters preview()
    {
        // Works backwards: four stage points, each 100 units across and down from the guide's
        // centre, are mapped into the frame, and the pixels there are read. A mirroring transform
        // thus shows as swapped quarters.
        const auto frame = find<Bitmap>(*find<Video>());
        const Point centre = find<Face>()->position();
        const auto at = [&](double x, double y) {
            const Point pixel = frame->globalToLocal(centre + Point{x, y} * 100);
            return frame->picture->pixel(toInt(pixel.x), toInt(pixel.y)) & WHITE;
        };
        return {at(-1, -1), at(1, -1), at(-1, 1), at(1, 1)};
    }

    Quarters go()
    {
        tap(findText("GO"));
        return quartersOf(*find<FaceTemplate>()->face());
    }

    std::shared_ptr<FaceCaptureView> view;
    EventLog log;
};

TEST_F(FaceCaptureViewTest, PreviewAndFaceAreAnUprightMirrorHoweverThePhoneIsHeld)
{
    for (const bool preMirrored : {false, true}) {
        for (const bool portrait : {true, false}) {
            SCOPED_TRACE(testing::Message() << preMirrored << portrait);
            const auto hold = [&](bool upright) {
                upright ? usePhone(640, 960) : usePhone(960, 640);
                cameras().devices = {{.frame = (upright ? testCard(48, 64) : testCard(64, 48))->pixels()}};
                step(2);
            };
            globalSettings().isCameraPreMirrored = preMirrored;
            hold(!portrait);
            open(FaceCaptureView::CAMERA);
            wait(1);
            EXPECT_EQ(preview(), MIRRORED);
            // Turned while the camera runs and without a new layout: the preview must follow by
            // itself.
            hold(portrait);
            EXPECT_EQ(preview(), MIRRORED);

            tap(ANYWHERE);
            hold(!portrait); // turning the phone after the shot changes nothing
            layOut();
            EXPECT_EQ(preview(), MIRRORED);
            tap(findText("USE"));
            EXPECT_EQ(go(), MIRRORED);
        }
    }
}

TEST_F(FaceCaptureViewTest, AsksForPermissionThenSnapsRetakesAndSendsOneFace)
{
    // The first frame is a mirrored card and would give an UPRIGHT face. Only the retake's upright
    // card gives MIRRORED, so the final check proves which shot was used.
    plugIn(*testCard(48, 64, MIRRORED));
    cameras().permission = Permission::Unanswered;
    open(FaceCaptureView::CAMERA);
    wait(10);
    tap(ANYWHERE);
    EXPECT_TRUE(shownTexts().empty());

    cameras().permission = Permission::Allowed;
    wait(5.9);
    EXPECT_TRUE(log.empty());
    wait(0.3);
    tap(ANYWHERE);
    EXPECT_THAT(shownTexts(), ElementsAre("RETAKE", "USE"));
    EXPECT_EQ(cameras().inUse, 0);

    cameras().devices[0].frame = testCard(48, 64)->pixels();
    tap(findText("RETAKE"));
    step(2);
    EXPECT_TRUE(shownTexts().empty());
    tap(ANYWHERE);
    tap(findText("USE"));
    EXPECT_THAT(shownTexts(), ElementsAre("TAP YOUR EYES", "GO"));
    EXPECT_EQ(go(), MIRRORED);
    // A second GO sends nothing more, and closing afterwards adds no cancel.
    go();
    tap(CLOSE);
    EXPECT_THAT(log.types(), ElementsAre("init", "READY"));
    EXPECT_EQ(cameras().inUse, 0);
}

TEST_F(FaceCaptureViewTest, ClosingAtAnyMomentReleasesTheCameraAndDisarmsTheTap)
{
    // With two cameras there is another one to turn to, so the 7 seconds after closing would
    // reveal a search that goes on.
    cameras().devices = {{"A"}, {"B"}};
    for (const auto& [permission, seconds] :
         {std::pair{Permission::Unanswered, 1.0}, {Permission::Allowed, 0.2}, {Permission::Allowed, 2.0}}) {
        cameras().permission = permission;
        open(FaceCaptureView::CAMERA);
        wait(seconds);
        EXPECT_EQ(cameras().inUse, 1);
        tap(CLOSE);
        EXPECT_EQ(cameras().inUse, 0);
        EXPECT_FALSE(stage().hasEventListener(MouseEvent::CLICK.name));
        wait(7);
        EXPECT_EQ(cameras().inUse, 0);
        EXPECT_THAT(log.types(), ElementsAre("cancel"));
    }
}

TEST_F(FaceCaptureViewTest, AMissingOrRefusedCameraEndsTheCapture)
{
    for (const Permission permission : {Permission::Allowed, Permission::Refused, Permission::Dismissed}) {
        cameras().permission = permission;
        open(FaceCaptureView::CAMERA);
        step(3);
        EXPECT_THAT(log.types(), ElementsAre("cancel"));
        EXPECT_FALSE(stage().hasEventListener(MouseEvent::CLICK.name));
        EXPECT_EQ(cameras().inUse, 0);
        // The first round runs without a device and tests the missing camera. The later ones have
        // one, so there the permission decides.
        cameras().devices = {{}};
    }
}

TEST_F(FaceCaptureViewTest, TheApplicationMayNotExitWhileThePickerIsOpen)
{
    const std::vector<std::function<void()>> endings{[&] { machine.dialogs().pick({}); }, [&] { tap(CLOSE); },
                                                     [&] {
                                                         machine.dialogs().pick({{"a", png(*testCard(8, 8))}});
                                                     }};
    for (const auto& ending : endings) {
        open(FaceCaptureView::UPLOAD);
        EXPECT_TRUE(machine.dialogs().opens.asked.back().photoLibrary);
        EXPECT_FALSE(globalSettings().exitable);
        ending();
        step(4);
        EXPECT_TRUE(globalSettings().exitable);
        EXPECT_FALSE(machine.dialogs().opens.isOpen());
        // Just the last ending picks a file. It is recognised by its address in the vector.
        EXPECT_EQ(log.count(Event::CANCEL), &ending == &endings.back() ? 0 : 1);
    }
    EXPECT_EQ(go(), UPRIGHT);
}

TEST_F(FaceCaptureViewTest, ARowThatIsTooWideShrinksForGood)
{
    open(FaceCaptureView::UPLOAD);
    // At 300 a row shrinks to 280, which leaves 10 on either side. At 900 it keeps that width and
    // is centred at (900 - 280) / 2 = 310.
    view->resize(300, 960);
    view->resize(900, 640);
    for (const auto& row : findAll<CaptureRow>()) {
        EXPECT_NEAR(row->width(), 280, 0.01);
        EXPECT_EQ(row->x(), 310);
    }
}

} // namespace
} // namespace glimmora
