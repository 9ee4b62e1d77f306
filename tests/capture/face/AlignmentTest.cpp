/*
 * Checks how a picture is fitted to the 316 by 420 face template, panned or aligned by its eye
 * dots, and turned into textures. The alignment tests show a view, drive it with pointer input in
 * template coordinates and read colours from the resulting face. Asking for the face finishes the
 * view, so adjustments come first. The texture tests pass their own faces straight to the texture
 * maker.
 */
#include "capture/alignment/FaceTemplate.h"
#include "capture/alignment/FaceTextures.h"
#include "capture/face/FaceTest.h"

namespace glimmora {
namespace {

class AlignmentTest : public FaceTest {
protected:
    void show(std::shared_ptr<const Picture> picture, int orientation = 1)
    {
        stage().removeChildren();
        view = stage().add<FaceTemplate>(std::move(picture), false, orientation);
        stencil = find<Stencil>();
    }

    const Picture& face()
    {
        // Ends the adjustment: a later resize leaves the view's matrix alone.
        view->done();
        return *view->face();
    }

    static void expectAt(const std::shared_ptr<Handle>& dot, Point place)
    {
        EXPECT_LT((dot->position() - place).length(), 0.01) << dot->x() << ", " << dot->y();
    }

    std::shared_ptr<FaceTemplate> view;
    std::shared_ptr<Stencil> stencil;
};

// Values outside 1 to 8 count as upright. Value 6 needs a clockwise quarter turn: the stored
// bottom left, RED, becomes the top left, and GREEN moves to the top right.
TEST_F(AlignmentTest, SetsEveryOrientationUpright)
{
    // How a camera stores the upright card, by the standard's table of first rows and columns.
    const std::map<int, Quarters> stored{{0, UPRIGHT},
                                         {1, UPRIGHT},
                                         {2, {GREEN, RED, YELLOW, BLUE}},
                                         {3, {YELLOW, BLUE, GREEN, RED}},
                                         {4, {BLUE, YELLOW, RED, GREEN}},
                                         {5, {RED, BLUE, GREEN, YELLOW}},
                                         {6, {GREEN, YELLOW, RED, BLUE}},
                                         {7, {YELLOW, GREEN, BLUE, RED}},
                                         {8, {BLUE, RED, YELLOW, GREEN}},
                                         {9, UPRIGHT}};
    for (const auto& [orientation, quarters] : stored) {
        SCOPED_TRACE(orientation);
        show(testCard(80, 40, quarters), orientation);
        EXPECT_EQ(quartersOf(face()), UPRIGHT);
        expectColours(*view->face(), {{0, 0, RED}, {315, 419, YELLOW}});
    }
}

TEST_F(AlignmentTest, FitsTheStageAboveTheButtonsUntilItIsDone)
{
    show(testCard(4, 4));
    resize(1000, 890);
    view->setPosition(3, 4);
    // The buttons keep 50 units, so 840 of the 890 remain, and 840 / 420 gives a scale of 2 about
    // (500, 420). Once the stage is 158 wide the width decides: 158 / 316 is 0.5.
    EXPECT_EQ(view->matrix(), (Matrix{2, 0, 0, 2, 500, 420}));
    resize(158, 890);
    face();
    resize(1000, 890);
    EXPECT_EQ(view->matrix(), (Matrix{0.5, 0, 0, 0.5, 79, 420}));
}

TEST_F(AlignmentTest, PansAlongTheOverflowAndNeverUncoversTheTemplate)
{
    // 100 units wider than the template, so it moves by 50 at most. The way back counts from the stop.
    show(testCard(416, 420));
    // The pull of 280 stops at 50 and the 10 back leave 40, so the card's centre goes from 158 to
    // 198. The height has no overflow, so the 70 downwards do nothing.
    press(onStencil({20, 20}));
    moveTo(onStencil({300, 90}));
    moveTo(onStencil({290, 90}));
    release(onStencil({290, 90}));
    moveTo(onStencil({0, 0}));
    expectColours(face(), {{0, 0, RED}, {197, 209, RED}, {198, 210, YELLOW}});

    // Now only the height overflows. The pull of 380 upwards stops at 50, which takes the card's
    // centre from 210 to 160.
    show(testCard(316, 520));
    drag(onStencil({20, 400}), onStencil({90, 20}));
    expectColours(face(), {{157, 159, RED}, {158, 160, YELLOW}, {315, 419, YELLOW}});
}

TEST_F(AlignmentTest, BringsWhatIsUnderTheDotsToTheEyePoints)
{
    // The head lies on its side, in a picture that could pan but must not.
    const auto picture = std::make_shared<Picture>(416, 420, Picture::OPAQUE | BLUE);
    picture->copyFrom(Picture(6, 6, Picture::OPAQUE | RED), 50 + 147, 57);
    picture->copyFrom(Picture(6, 6, Picture::OPAQUE | GREEN), 50 + 147, 269);
    show(picture);
    drag(stencil->handleEyeLeft(), onStencil({150, 60}));
    drag(stencil->handleEyeRight(), onStencil({150, 272}));
    moveTo({0, 0});
    step();
    // The dots are 212 apart, one above the other, and the eye points (105, 189) and (211, 189)
    // are 106 apart. The stencil is therefore turned a quarter and doubled, which puts 2 into b.
    // The point (158, 400) falls outside the picture, where the face is white.
    EXPECT_NEAR(stencil->stencilImage()->matrix().b, 2, 1e-6);
    expectColours(face(), {{105, 189, RED}, {211, 189, GREEN}, {158, 189, BLUE}, {158, 400, WHITE}});
}

TEST_F(AlignmentTest, TwoDotsOnOnePointStillGiveAFace)
{
    show(testCard(316, 420));
    // Without a distance between them the dots give neither an angle nor a scale.
    drag(stencil->handleEyeLeft(), onStencil({158, 189}));
    drag(stencil->handleEyeRight(), onStencil({158, 189}));
    EXPECT_EQ(quartersOf(face()), UPRIGHT);
}

TEST_F(AlignmentTest, OnAPhoneTwoTapsPlaceTheDotsInEitherOrder)
{
    becomePhone();
    show(testCard(416, 420));
    EXPECT_FALSE(stencil->handleEyeLeft()->visible());
    tap(onStencil({200, 150}));
    expectAt(stencil->handleEyeLeft(), {200, 150});
    EXPECT_FALSE(stencil->stencilImage()->visible());

    // The release point counts, not the press. This dot ends left of the first, so it becomes the
    // left eye and the first one the right.
    drag(onStencil({100, 150}), onStencil({80, 160}));
    expectAt(stencil->handleEyeLeft(), {80, 160});
    expectAt(stencil->handleEyeRight(), {200, 150});
    EXPECT_TRUE(stencil->stencilImage()->visible());

    tap(onStencil({20, 400}));
    tap(onStencil({235, 150})); // within the right dot's reach
    expectAt(stencil->handleEyeLeft(), {80, 160});
    expectAt(stencil->handleEyeRight(), {235, 150});
}

using FaceTexturesTest = FaceTest;

/// A face in three bands of grey. The top one is a tenth of it, and the middle one crosses the nose.
Picture bands(int top, int middle, int rest)
{
    const auto grey = [](int level) { return Picture::OPAQUE | level * 0x010101; };
    Picture face(316, 420, grey(rest));
    face.copyFrom(Picture(316, 42, grey(top)), 0, 0);
    face.copyFrom(Picture(316, 20, grey(middle)), 0, 230);
    return face;
}

// A clockwise quarter turn brings BLUE from the bottom left to the top left. Half of the odd width
// is rounded down to 158.
TEST_F(FaceTexturesTest, HalvesAndTurnsTheFace)
{
    const FaceTextures made = makeFaceTextures(*testCard(317, 420), MOBILE_FACE);
    EXPECT_EQ(made.colour->rect(), (Rect{0, 0, 210, 158}));
    EXPECT_EQ(made.depth->rect(), made.colour->rect());
    EXPECT_EQ(quartersOf(*made.colour), (Quarters{BLUE, RED, YELLOW, GREEN}));
}

TEST_F(FaceTexturesTest, SpreadsTheLevels)
{
    struct Case {
        const char* name;
        Picture face;
        FaceRecipe recipe;
        int middle;
    };
    Picture brightWall = bands(20, 100, 200);
    brightWall.copyFrom(Picture(20, 378), 0, 42);
    brightWall.copyFrom(Picture(20, 378), 296, 42);
    const std::vector<Case> cases{{"gain and offset", bands(20, 100, 200), MOBILE_FACE, 122},
                                  {"the wall is no part of the face", brightWall, MOBILE_FACE, 122},
                                  {"black counts on a phone", bands(0, 100, 200), MOBILE_FACE, 128},
                                  {"but not on the desktop", bands(0, 100, 200), DESKTOP_FACE, 100},
                                  {"white counts on a phone", bands(20, 100, 255), MOBILE_FACE, 89},
                                  {"a flat picture", bands(90, 90, 90), DESKTOP_FACE, 90},
                                  {"high below low", bands(255, 255, 255), DESKTOP_FACE, 255}};
    // Pixel (90, 79) of the turned, halved texture comes from about (158, 238) of the face, inside
    // the middle band's rows 230 to 249.
    for (const Case& each : cases)
        EXPECT_NEAR(level(makeFaceTextures(each.face, each.recipe).colour->pixel(90, 79), Channel::Green), each.middle,
                    1)
            << each.name;
}

TEST_F(FaceTexturesTest, OnlyTheDesktopDarkensByDepthAndShowsGraphs)
{
    globalSettings().showHistogram = globalSettings().showDebugHistogrammedImage = true;
    // The phone's recipe keeps the corner at 90, which is 0x5A, and adds no graph although both
    // settings are on.
    expectColours(*makeFaceTextures(bands(90, 90, 90), MOBILE_FACE).colour, {{0, 0, 0x5A5A5A}});
    EXPECT_TRUE(stage().children().empty());
    expectColours(*makeFaceTextures(bands(90, 90, 90), DESKTOP_FACE).colour, {{0, 0, BLACK}});
    EXPECT_EQ(stage().children().size(), 3U);
}

} // namespace
} // namespace glimmora
