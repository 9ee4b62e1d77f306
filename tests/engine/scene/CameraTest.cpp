/*
 * Checks the tiled lens against a plain projection, and the camera rig's movement frame by frame.
 * The lens tests compare where one point lands in the assembled picture. The rig tests drive the
 * pointer, keys and wheel, call step to let the controllers act, and then read positions from the
 * camera or the projector.
 */
#include "SceneTest.h"
#include "engine/scene/CameraRig.h"
#include "engine/scene/SubtleMouseOrbitController.h"
#include "foundation/input/StageKeyBoard.h"
#include "foundation/input/StageMouse.h"

namespace glimmora {
namespace {

Point project(const glm::dmat4& matrix, glm::dvec3 point)
{
    const glm::dvec4 clip = matrix * glm::dvec4(point, 1);
    return {clip.x / clip.w, clip.y / clip.w};
}

using TileLensTest = SceneTest;

TEST_F(TileLensTest, RoundsTheRenderToWholeTilesWithinTheLimit)
{
    // In the first case 1600 is rounded up to two stage widths, 2048. In the second, two widths
    // would make 12000, so one tile of 6000 remains. The third shows that one whole tile is the
    // least, even for a height of 0.
    const struct {
        int stageWidth, stageHeight, askedWidth, askedHeight, width, height;
    } cases[] = {
        {1024, 600, 1600, 1200, 2048, 1200},
        {6000, 600, 8192, 1200, 6000, 1200},
        {9000, 600, 1600, 0, 9000, 600},
    };
    for (const auto& c : cases) {
        // Made before the stage is resized, so the lens has to use the stage's size at the time of
        // the request.
        const auto lens = make<TileLens>(stage());
        resize(c.stageWidth, c.stageHeight);
        lens->setRenderSize(c.askedWidth, c.askedHeight);
        EXPECT_EQ(std::pair(lens->renderWidth(), lens->renderHeight()), std::pair(c.width, c.height));
    }
}

TEST_F(TileLensTest, TilesPutEveryPointWhereThePlainViewWould)
{
    resize(1024, 600);
    const auto lens = make<TileLens>(stage(), 42);
    lens->aspectRatio = 1024.0 / 600;
    const glm::dvec3 point{170, -60, 1000};
    const Point plain = project(lens->matrix(), point);

    lens->setRenderSize(1600, 1200);
    lens->setSuperScale(2.6);
    // The scale of 2.6 is rounded up to 3 in each direction.
    ASSERT_EQ(lens->numSuperTiles(), 9);
    for (int super = 0; super < 9; ++super) {
        for (int tile = 0; tile < lens->numTiles(); ++tile) {
            lens->setSuperIndex(super);
            lens->setIndex(tile);
            const Point inTile = project(lens->matrix(), point), corner = lens->getDstPoint();
            // The whole picture is 3 * 2048 = 6144 wide and 3 * 1200 = 3600 high, hence the halves
            // 3072 and 1800; a tile is 1024 by 600, hence 512 and 300. The equality must hold even
            // for tiles that do not contain the point, where inTile lies outside -1 to 1.
            EXPECT_NEAR(super % 3 * 2048 + corner.x + (1 + inTile.x) * 512, (1 + plain.x) * 3072, 1e-6);
            EXPECT_NEAR(super / 3 * 1200 + corner.y + (1 - inTile.y) * 300, (1 - plain.y) * 1800, 1e-6);
        }
    }
}

class CameraRigTest : public SceneTest {
protected:
    CameraRigTest()
    {
        StageMouse::bind(stage());
        StageKeyBoard::bind(stage());
        rig = make<CameraRig>(stage());
        rig->start();
    }

    void wiggleAt(Point place, int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            // The tiny change in y makes each frame's place differ from the one before, so the
            // pointer keeps moving.
            moveTo(place + Point{0, frame % 2 * 0.01});
            step();
        }
    }

    std::shared_ptr<CameraRig> rig;
};

TEST_F(CameraRigTest, StaysCentredAtFirstAndThenSways)
{
    step(310);
    EXPECT_EQ(rig->camera->position(), glm::dvec3(0, 0, -1000));

    configuration.useAltTime = true;
    configuration.altTimeFrame = 300;
    step(200);
    EXPECT_NEAR(rig->camera->x, -500 * std::sin(0.7), 0.01);
    EXPECT_NEAR(rig->camera->y, 500 * std::sin(1.4), 0.01);
    EXPECT_NEAR(project(rig->camera->viewProjection(), {0, 0, 0}).length(), 0, 1e-9);
}

TEST_F(CameraRigTest, FollowsThePointerHoldsAndCanBeFrozen)
{
    wiggleAt({960, 180}, 260);
    // The pointer now rests, and the camera must stay where it was led.
    step(85);
    EXPECT_NEAR(rig->camera->x, -250, 0.1);
    EXPECT_NEAR(rig->camera->y, -250, 0.1);

    rig->cameraController->disable();
    const glm::dvec3 frozen = rig->camera->position();
    const int idle = dynamic_cast<SubtleMouseOrbitController&>(*rig->cameraController).idleCounter;
    wiggleAt({0, 0}, 30);
    EXPECT_EQ(rig->camera->position(), frozen);
    EXPECT_EQ(dynamic_cast<SubtleMouseOrbitController&>(*rig->cameraController).idleCounter, idle);
}

TEST_F(CameraRigTest, StandsBackOnlyForANarrowView)
{
    for (const Point size : {Point{640, 960}, Point{640, 1422}, Point{400, 900}}) {
        rig->fit(size.x, size.y);
        rig->tileLens->aspectRatio = size.x / size.y;
        // Half of a width of 577 must fall between 0.75 and 0.95 of the way from the centre to the
        // view's edge.
        const double edge = project(rig->camera->viewProjection(), {577 / 2.0, 0, 0}).x;
        EXPECT_GT(edge, 0.75);
        EXPECT_LT(edge, 0.95);
    }
    rig->fit(800, 600);
    EXPECT_EQ(rig->camera->z, -1000);
}

TEST_F(CameraRigTest, TheProjectorTakesInputOnlyWhileItIsTheViewsCamera)
{
    const auto view = make<View3D>(make<ObjectContainer3D>(), rig->camera, make<DefaultRenderer>());
    // The key stays down across the toggle. The first three frames leave the projector alone, and
    // the three after it move it by 60, or 20 a frame.
    keyDown('W');
    step(3);
    EXPECT_EQ(rig->projector->z, -1000);

    rig->toggleCamera(*view);
    step(3);
    keyUp('W');
    EXPECT_EQ(rig->projector->z, -940);
    EXPECT_FALSE(rig->cameraController->active());

    CameraRig::onMouseWheelZoom(*view, MouseEvent(MouseEvent::MOUSE_WHEEL, {}, {.ctrl = true, .shift = true}, 3));
    CameraRig::onMouseWheelZoom(*view, MouseEvent(MouseEvent::MOUSE_WHEEL, {}, {}, 10));
    EXPECT_EQ(rig->projector->z, -910);
    EXPECT_DOUBLE_EQ(rig->projector->lens->fieldOfView, 57);
}

} // namespace
} // namespace glimmora
