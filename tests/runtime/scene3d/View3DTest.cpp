/*
 * Renders small 3D scenes through GL on a 100 by 100 stage and compares single pixels with colours
 * worked out by hand. The tests keep two steps apart: the view's own render draws the scene, while
 * asking for the screen only composes a frame from what the view last drew. Several tests also
 * take the GL context away and expect the same image once it is back.
 */
#include "runtime/scene3d/View3D.h"

#include "runtime/display/Sprite.h"
#include "runtime/scene3d/graph/FirstPersonController.h"
#include "runtime/scene3d/loading/ObjModel.h"
#include "support/AppTest.h"
#include "support/Colours.h"

#include <numeric>

namespace glimmora {
namespace {

/// Four faces of a double pyramid that points at the camera, and the four behind them: a diamond on the screen.
constexpr auto DIAMOND = "v 300 0 0\nv 0 300 0\nv -300 0 0\nv 0 -300 0\nv 0 0 -10\nv 0 0 10\n"
                         "f 2 1 5\nf 3 2 5\nf 4 3 5\nf 1 4 5\nf 1 2 6\nf 2 3 6\nf 3 4 6\nf 4 1 6\n";
// Its normal points to -z, the camera's side, and its texture coordinates span the whole picture.
constexpr auto SQUARE = "v -300 -300 0\nv 300 -300 0\nv 300 300 0\nv -300 300 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
                        "vn 0 0 -1\nf 1/1/1 2/2/1 3/3/1 4/4/1\n";

// One pixel is enough for a texture of a single colour; `side` is for when the size matters.
std::shared_ptr<Picture> plain(Rgb colour, int side = 1)
{
    return std::make_shared<Picture>(side, side, Picture::OPAQUE | colour);
}

class View3DTest : public AppTest {
protected:
    View3DTest()
    {
        resize(100, 100);
        useGl();
        view = stage().add<View3D>(make<ObjectContainer3D>(), make<Camera3D>(), make<DefaultRenderer>());
    }

    std::shared_ptr<Mesh> addMesh(const char* obj)
    {
        // The empty material text leaves the mesh with the default material. A model without parts
        // throws here.
        const auto mesh = parseObj(obj, "").at(0).mesh;
        view->scene->addChild(mesh);
        return mesh;
    }

    Picture shown()
    {
        view->render();
        return screen();
    }

    std::shared_ptr<View3D> view;
};

TEST_F(View3DTest, TheBackgroundCoversAnyShapeWithoutDistortion)
{
    // A blue square in the top half, between red margins.
    const auto picture = std::make_shared<Picture>(200, 100, 0xFFFF0000);
    // To cover the square view the picture keeps its height and loses 50 columns on each side,
    // which puts the blue square at x 30 to 70, y 10 to 50.
    picture->copyFrom(*plain(0x0000FF, 40), 80, 10);
    view->background = make<BitmapTexture>(picture);
    for (int frame = 0; frame < 3; ++frame) // painted, then kept, then copied
        expectColours(shown(), {{32, 12, 0x0000FF}, {68, 48, 0x0000FF}, {28, 30, 0xFF0000}, {50, 52, 0xFF0000}});

    view->backgroundAlpha = 0.5;
    // At 400 by 100 the picture is doubled and loses 50 rows at the top, so blue spans x 160 to
    // 240 and ends at y 50. Half opacity over black turns FF into 80.
    expectColours(*view->renderToPicture(400, 100), {{163, 0, 0x000080}, {157, 0, 0x800000}, {200, 53, 0x800000}});
    // Rendering into a picture leaves the frame kept for the screen as it was, still at full
    // opacity.
    expectColours(screen(), {{32, 12, 0x0000FF}});

    for (int frame = 0; frame < 3; ++frame)
        expectColours(shown(), {{32, 12, 0x000080}});
    loseContext();
    useGl();
    expectColours(shown(), {{32, 12, 0x000080}});
}

TEST_F(View3DTest, RendersAtTheStagesDensityAndAgainAfterALostContext)
{
    // Moved by half its width, the square has its left edge in the middle of the view. At density
    // 2 that is exactly between pixels 99 and 100, hence the tolerance of 0.
    addMesh(SQUARE)->x = 300;
    resize(100, 100, 2);
    const Picture before = shown();
    expectColours(before, {{99, 100, BLACK}, {100, 100, WHITE}}, 0);

    loseContext();
    EXPECT_THROW(view->renderToPicture(10, 10), std::runtime_error);
    // Without a context this call passes quietly, whereas asking for a picture throws.
    view->render();
    useGl();
    EXPECT_EQ(shown().pixels().rgba, before.pixels().rgba);
}

TEST_F(View3DTest, AViewThatIsNoLongerRenderedKeepsShowingOneMoment)
{
    const auto square = addMesh(SQUARE);
    square->x = 300;
    expectColours(shown(), {{40, 50, BLACK}, {60, 50, WHITE}});

    // The interface changes while the scene is not rendered: the frame drawn onto the surface is drawn again once.
    const auto box = stage().add<Sprite>();
    box->graphics().fillRect({0, 0, 10, 10}, RED);
    expectColours(screen(), {{5, 5, RED}, {40, 50, BLACK}, {60, 50, WHITE}});
    // Moved without a render, so the screen must go on showing the old position while the box
    // travels.
    square->x = -300;
    for (const int x : {20, 40}) {
        box->setX(x);
        expectColours(screen(), {{x + 5, 5, RED}, {40, 50, BLACK}, {60, 50, WHITE}});
    }
    expectColours(shown(), {{40, 50, WHITE}, {60, 50, BLACK}});
}

TEST_F(View3DTest, AMaterialTakesTheLightItsNormalMapAndTheCubeMap)
{
    const auto light = view->scene->add<PointLight>();
    // Seen from the square the light stands 45 degrees up, so the diffuse part is 0.707. With
    // albedo 0.5 and ambient 0.2, red is 127.5 * 0.907 = 116, or 74 in hex, and the other channels
    // are 127.5 * 0.2 = 26, or 1A.
    light->setPosition({0, 1e6, -1e6});
    light->color = 0xFF0000, light->ambient = 0.2, light->specular = 0;
    TextureMaterial& material = *addMesh(SQUARE)->material;
    material.albedo = glm::vec3(0.5);
    material.lightPicker = std::make_shared<StaticLightPicker>(StaticLightPicker{light});
    expectColours(shown(), {{50, 50, 0x741A1A}});

    material.normalMap = make<BitmapTexture>(plain(0x80DADA)); // tilted up, at the light
    // The tilted normal meets the light head on: 127.5 * 1.2 = 153, or 99 in hex.
    expectColours(shown(), {{50, 50, 0x991A1A}});

    const auto black = plain(BLACK);
    const auto cube = make<BitmapCubeTexture>(BitmapCubeTexture::Faces{black, black, black, black, black, black});
    cube->setFace(CubeFace::NegativeZ, plain(0x00FF00, 64));
    material.normalMap.reset();
    material.ambientMethod = {cube};
    // The cube map replaces the plain ambient light. Red keeps only its diffuse 90, or 5A, blue
    // drops to 0, and green comes from the one face that is not black.
    expectColours(shown(), {{50, 50, 0x5A8F00}});
}

TEST_F(View3DTest, AVeilDarkensOnlyWhatLiesBehindIt)
{
    const auto anchor = view->scene->add<ObjectContainer3D>();
    addMesh(SQUARE)->material->veil = {anchor, {0, 0, -500}, {400, 400, 100}};
    expectColours(shown(), {{50, 50, 0x1F1F1F}});
    // The veil follows its anchor from z -500 to 500, which puts it beyond the square.
    anchor->z = 1000;
    expectColours(shown(), {{50, 50, WHITE}});
}

TEST_F(View3DTest, OutlinesAreSmoothed)
{
    // Turned so that no edge runs along the pixel rows and smoothing has to show.
    addMesh(DIAMOND)->rotationZ = 40;
    const auto levels = shown().histogram(Channel::Red);
    EXPECT_GT(levels[255], 1200);
    // Leaves out levels 0 and 255, and so counts just the partly covered pixels.
    EXPECT_NEAR(std::accumulate(levels.begin() + 1, levels.end() - 1, 0), 120, 40) << "about one pixel all round";
}

TEST(FirstPersonController, EasesItsTurnsKeepsItsTiltInRangeAndWalksOnce)
{
    const auto walker = make<ObjectContainer3D>();
    FirstPersonController controller(walker, 0, 0, -30, 30, 1);
    controller.panAngle = 180, controller.tiltAngle = 80;
    controller.incrementWalk(10);
    controller.incrementStrafe(3);
    controller.update();
    controller.update();
    // Each update halves what is left: the pan goes 90, 135, and the tilt, limited to 30, goes 15,
    // 22.5.
    EXPECT_EQ(std::pair(walker->rotationY, walker->rotationX), std::pair(135.0, 22.5));
    // The steps are used up by the first update, at a heading of 90 degrees: forward is then +x
    // and right is -z. The tilt does not lift the walker.
    EXPECT_NEAR(glm::distance(walker->position(), {10, 0, -3}), 0, 1e-9);
}

} // namespace
} // namespace glimmora
