/*
 * Runs the test scene as an application, saves its pictures and checks that it stays sharp at
 * double density, answers a click and survives a lost context.
 */
#include "scene/TestScene.h"

#include "support/AppTest.h"

namespace glimmora {
namespace {

/// The browser's test compares its own pictures with those that are saved here.
class TestSceneScreens : public AppTest {
protected:
    void show(double density)
    {
        resize(TestScene::WIDTH, TestScene::HEIGHT, density);
        // Starts the scene once; a second call changes the density of the running scene, which
        // then has to redraw itself.
        if (stage().children().empty())
            start<TestScene>();
    }
};

/// The share of the first line of text that is neither ink nor ground.
double softness(const Picture& picture, int density)
{
    // Doubling the density doubles the length of the edges but quadruples the inked area, so text
    // drawn afresh has about half the share of soft pixels.
    int inked = 0, soft = 0;
    for (int y = 14 * density; y < 54 * density; ++y)
        for (int x = 20 * density; x < 120 * density; ++x) {
            const int green = level(picture.pixel(x, y), Channel::Green);
            inked += green > 16;
            soft += green > 16 && green < 240;
        }
    return static_cast<double>(soft) / inked;
}

TEST_F(TestSceneScreens, IsDrawnAfreshAtEachDensity)
{
    show(1);
    const Picture coarse = saveScreen("test-scene");
    show(2);
    const Picture fine = saveScreen("test-scene-2x");

    ASSERT_EQ(fine.width(), 2 * coarse.width());
    EXPECT_LT(softness(fine, 2), 0.7 * softness(coarse, 1)) << "an enlarged picture would be as soft as its original";
}

TEST_F(TestSceneScreens, AnswersAClickAndComesBackAfterALostContext)
{
    show(1);
    const auto markerAt = [](const Picture& picture, Point place) {
        // The mask drops the alpha bits, as the marker's colour has none.
        return (picture.pixel(toInt(place.x), toInt(place.y)) & WHITE) == TestScene::MARKER_COLOUR;
    };
    EXPECT_TRUE(markerAt(screen(), TestScene::MARKER_START));

    click(TestScene::BUTTON.centre());
    // Waits a little longer than the slide, so that the marker rests and the later picture can
    // match byte for byte.
    wait(TestScene::SLIDE_SECONDS + 0.1);
    const Picture before = saveScreen("test-scene-clicked");
    EXPECT_FALSE(markerAt(before, TestScene::MARKER_START));
    EXPECT_TRUE(markerAt(before, TestScene::MARKER_END));

    loseContext();
    step(3);
    EXPECT_TRUE(screen().pixels().rgba == before.pixels().rgba);
}

} // namespace
} // namespace glimmora
