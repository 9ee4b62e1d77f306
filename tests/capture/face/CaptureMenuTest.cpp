/*
 * Checks the capture menu, whose row of choices opens when the menu is shown, closes by itself and
 * announces what is picked. The tests build the menu on the stage, show or hide it, and follow the
 * row by its visible texts over simulated time. The webcam button depends on the devices present
 * at building and again at showing.
 */
#include "capture/face/FaceTest.h"
#include "capture/views/GlimmoraImageCaptureUI.h"
#include "foundation/events/NavigationEvent.h"

namespace glimmora {
namespace {

class CaptureMenuTest : public FaceTest {
protected:
    void build()
    {
        menu = stage().add<GlimmoraImageCaptureUI>(Assets::get("_Glimmora_kindro"));
        menu->setPosition(400, 100);
    }

    bool rowIsOpen() { return findText("UPLOAD A PICTURE", *menu) != nullptr; }

    std::shared_ptr<GlimmoraImageCaptureUI> menu;
};

TEST_F(CaptureMenuTest, PreviewsItsRowUntilFiveSecondsAfterTheLatestShowing)
{
    build();
    menu->animateIn();
    wait(3);
    menu->animateOut();
    wait(1);
    EXPECT_FALSE(rowIsOpen());

    // Counted from this call, the row is open at 4.9 seconds and closed at 5.5. Neither the
    // earlier showing nor the repeated call in between sets that time.
    menu->animateIn(1.3);
    wait(1.7);
    EXPECT_FALSE(rowIsOpen());
    menu->animateIn();
    wait(3.2);
    EXPECT_THAT(shownTexts(), testing::ElementsAre("UPLOAD A PICTURE"));
    wait(0.6);
    EXPECT_FALSE(rowIsOpen());
}

TEST_F(CaptureMenuTest, ForgetsACameraThatTurnsOutNotToBeThere)
{
    build();
    const Point alone = findNamed("upload")->localToGlobal({});
    stage().removeChildren();

    cameras().devices.push_back({});
    build();
    // The camera goes between building and showing, so the upload button must move to where it
    // stands alone.
    cameras().devices.clear();
    menu->animateIn();
    EXPECT_FALSE(findNamed("webcam"));
    EXPECT_NEAR(findNamed("upload")->localToGlobal({}).x, alone.x, 1);
}

TEST_F(CaptureMenuTest, StaysOpenUnderThePointer)
{
    build();
    menu->animateIn();
    moveTo(menu);
    wait(7);
    EXPECT_TRUE(rowIsOpen());
    EXPECT_EQ(machine.mixer().timesPlayed(Assets::get("visualize_2.aif").content()), 1);
    moveTo({0, 0});
    wait(0.5);
    EXPECT_FALSE(rowIsOpen());
}

TEST_F(CaptureMenuTest, AChoiceAnnouncesItselfBeforeItsClickRises)
{
    cameras().devices.push_back({});
    build();
    std::vector<std::string> heard;
    menu->on(NavigationEvent::VISUALIZE, &stage(),
             [&](const NavigationEvent& event) { heard.push_back(event.selection()); });
    menu->on(MouseEvent::CLICK, &stage(),
             [&](const Event& event) { heard.push_back(dynamic_cast<DisplayObject&>(*event.target()).name); });
    step(30);
    click(findNamed("upload")); // the menu is hidden
    menu->animateIn();
    wait(1);
    click(findNamed("upload"));
    click(findNamed("webcam"));
    EXPECT_THAT(heard, testing::ElementsAre("UPLOAD_IMAGE", "upload", "WEBCAM", "webcam"));

    const Point before = findNamed("upload")->localToGlobal({});
    // Once the row is shown, losing the webcam leaves the upload button in place, and a second
    // removal changes nothing.
    menu->removeCamera();
    menu->removeCamera();
    EXPECT_THAT(shownTexts(), testing::ElementsAre("UPLOAD A PICTURE"));
    EXPECT_EQ(findNamed("upload")->localToGlobal({}), before);
}

} // namespace
} // namespace glimmora
