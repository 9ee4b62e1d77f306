/*
 * Takes the desktop's face tool from a webcam shot or an uploaded file to the finished face.
 * Opening replaces the tool on the stage and starts a fresh log, and confirming clicks the
 * continue button and reads the face's quarters. The waits between steps matter, because clicks do
 * nothing while a camera is sought or the button fades in. The tests also cover the ways out:
 * cancelling, going back, failing cameras and unusable files.
 */
#include "capture/views/FaceTool.h"

#include "capture/camera/Video.h"
#include "capture/face/FaceTest.h"
#include "foundation/events/NavigationEvent.h"

namespace glimmora {
namespace {

using testing::ElementsAre;

class FaceToolTest : public FaceTest {
protected:
    void open(std::string_view kind)
    {
        stage().removeChildren();
        log.clear();
        tool = make<FaceTool>(kind);
        // Listens before the tool reaches the stage, because without a camera it cancels as soon
        // as it is there.
        log.watch(*tool, CustomVoxelEvent::READY, Event::CANCEL, NavigationEvent::RESTART);
        stage().addChild(tool)->resize(stage().stageWidth(), stage().stageHeight());
    }

    void upload(Bytes file)
    {
        open(FaceTool::UPLOAD);
        machine.dialogs().pick({{"me.jpg", std::move(file)}});
        wait(2);
    }

    Quarters confirm()
    {
        click(find<ContinueButton>());
        return quartersOf(*find<FaceTemplate>()->face());
    }

    std::shared_ptr<FaceTool> tool;
    EventLog log;
};

TEST_F(FaceToolTest, TakesAWebcamShotThroughToOneFace)
{
    plugIn(*testCard(64, 48));
    open(FaceTool::CAMERA);
    click({10, 10}); // no camera has been found yet
    wait(6);
    EXPECT_FALSE(findText("LINE YOUR FACE"));
    wait(1);
    EXPECT_TRUE(findText("WITHIN THE FRAME\nCLICK IMAGE"));
    EXPECT_LT(find<Video>()->matrix().a, 0);
    EXPECT_EQ(cameras().opened.size(), 1U);

    click({10, 10});
    EXPECT_EQ(cameras().inUse, 0);
    wait(1);
    click(find<ContinueButton>()); // still fading in
    EXPECT_TRUE(log.empty());
    wait(0.3);
    EXPECT_TRUE(findText("PLACE THE DOTS"));

    // The preview is mirrored, but the face is not. Confirming again and clicking restart add no
    // event.
    EXPECT_EQ(confirm(), UPRIGHT);
    confirm();
    click(find<RestartButton>());
    EXPECT_THAT(log.types(), ElementsAre("READY"));
}

TEST_F(FaceToolTest, CropsFramesOfAnyShapeWithoutDistortingThem)
{
    for (const auto& [width, height] : {std::pair{320, 120}, {160, 280}}) {
        // Either way a pixel is 3.5 units of the face, so this square's side becomes 70.
        Picture frame(width, height, Picture::OPAQUE | BLUE);
        frame.copyFrom(Picture(20, 20, Picture::OPAQUE | RED), width / 2 - 10, height / 2 - 10);
        cameras().devices = {{.frame = frame.pixels()}};
        open(FaceTool::CAMERA);
        wait(0.6);
        click({10, 10});
        wait(1.5);
        confirm();
        // Half of 70 is 35, so 31 from the centre (158, 210) is still RED and 39 is BLUE. Checking
        // both axes reveals a stretched square.
        expectColours(*find<FaceTemplate>()->face(),
                      {{158 + 31, 210 + 31, RED}, {158 + 39, 210, BLUE}, {158, 210 + 39, BLUE}, {0, 0, BLUE}});
    }
}

TEST_F(FaceToolTest, EveryWayOutReleasesTheCamera)
{
    open(FaceTool::CAMERA);
    EXPECT_THAT(log.types(), ElementsAre("cancel"));

    cameras().devices.push_back({});
    for (const double seconds : {0.2, 2.0}) {
        open(FaceTool::CAMERA);
        wait(seconds);
        EXPECT_EQ(cameras().inUse, 1);
        stage().removeChildren();
        tool.reset();
        EXPECT_EQ(cameras().inUse, 0);
    }

    open(FaceTool::CAMERA);
    wait(2);
    // A camera that fails after it was found gives no shot: the click must lead to a cancel, not
    // to the template.
    cameras().devices[0].state = CameraStream::State::Failed;
    step();
    click({10, 10});
    wait(6);
    EXPECT_THAT(log.types(), ElementsAre("cancel"));
    EXPECT_EQ(cameras().inUse, 0);
    EXPECT_FALSE(find<FaceTemplate>());
}

TEST_F(FaceToolTest, ShowsAPhotoUprightByItsOrientationOnce)
{
    using namespace std::string_view_literals;
    // The literal is in two pieces because a hex escape takes in all hex digits after it and would
    // swallow the E. The suffix keeps the zero bytes, at which a plain C string would end.
    constexpr auto TURNED = "\xFF\xE1\0\x22"
                            "Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0\x06\0\0\0\0\0\0\0"sv;
    constexpr std::size_t ORIENTATION = 28;
    constexpr Rgb A = 0x000000, B = 0x404040, C = 0x808080, D = 0xC0C0C0;
    // How each orientation stores a picture whose quarters, upright, are A, B, C and D.
    const std::pair<std::uint8_t, Quarters> stored[] = {
        {0, {A, B, C, D}}, {1, {A, B, C, D}}, {2, {B, A, D, C}}, {3, {D, C, B, A}}, {4, {C, D, A, B}},
        {5, {A, C, B, D}}, {6, {B, D, A, C}}, {7, {D, B, C, A}}, {8, {C, A, D, B}},
    };
    for (const auto& [orientation, quarters] : stored) {
        Bytes file = machine.codec().encodeJpeg(testCard(64, 48, quarters)->pixels(), 100);
        Bytes exif = toBytes(TURNED);
        exif[ORIENTATION] = orientation;
        // Goes in right after the two bytes that start a JPEG file. Value 8 stores {C, A, D, B},
        // and one turn to the left gives {A, B, C, D}; a second would give {B, D, A, C}.
        file.insert(file.begin() + 2, exif.begin(), exif.end());
        upload(file);
        EXPECT_EQ(confirm(), (Quarters{A, B, C, D})) << int(orientation);
    }
}

TEST_F(FaceToolTest, KeepsOnlyASmallCopyOfALargePhotoAndThatNoLongerThanItself)
{
    upload(png(*testCard(6000, 40)));
    // Weak, so that the test itself doesn't keep the picture alive.
    const std::weak_ptr<const Picture> kept = find<Bitmap>(*find<FaceTemplate>())->picture;
    EXPECT_EQ(kept.lock()->width(), 2000);
    EXPECT_EQ(confirm(), UPRIGHT);
    stage().removeChildren();
    tool.reset();
    step();
    EXPECT_TRUE(kept.expired());
}

TEST_F(FaceToolTest, BackAsksForTheSameKindAgain)
{
    upload(png(*testCard(8, 8)));
    click(find<RestartButton>());
    click(find<ContinueButton>());
    EXPECT_THAT(log.types(), ElementsAre("RESTART"));
    EXPECT_EQ(log.last(NavigationEvent::RESTART).selection(), "UPLOAD_IMAGE");

    cameras().devices.push_back({});
    open(FaceTool::CAMERA);
    wait(1);
    click({10, 10});
    wait(1.5);
    click(find<RestartButton>());
    EXPECT_EQ(log.last(NavigationEvent::RESTART).selection(), "WEBCAM");
}

TEST_F(FaceToolTest, AClosedDialogCancelsAndAnUnusableFileSaysSoToo)
{
    open(FaceTool::UPLOAD);
    machine.dialogs().pick({});
    wait(1);
    EXPECT_THAT(log.types(), ElementsAre("cancel"));
    EXPECT_TRUE(shownTexts().empty());

    Bytes enormous = png(*testCard(8, 8));
    // A PNG holds its width in bytes 16 to 19 and its height in 20 to 23, highest byte first, so
    // 0x10 in the second adds 1,048,576.
    enormous[17] = enormous[21] = 0x10; // a million pixels a side
    Bytes huge = png(*testCard(8, 8));
    // One byte more than 128 MiB. The file still begins with a small valid picture, so its length
    // has to be what refuses it.
    huge.resize((128 << 20) + 1);
    for (const Bytes& file : {toBytes("no picture"), Bytes{}, enormous, huge}) {
        upload(file);
        EXPECT_THAT(log.types(), ElementsAre("cancel"));
        // The message has to outlive the tool and then leave the stage by itself.
        tool->removeFromParent();
        EXPECT_TRUE(findText("UNREADABLE OR TOO LARGE"));
        wait(3);
        EXPECT_TRUE(stage().children().empty());
    }
}

} // namespace
} // namespace glimmora
