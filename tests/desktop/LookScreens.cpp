#include "capture/alignment/FaceTemplate.h"
#include "capture/alignment/Handle.h"
#include "capture/alignment/Stencil.h"
#include "desktop/DesktopTest.h"
#include "engine/render/ParticleFieldManager.h"
#include "engine/scene/IControllerCustom.h"
#include "foundation/config/Lifestyle.h"
#include "foundation/text/Strings.h"
#include "runtime/display/Bitmap.h"
#include "runtime/scene3d/View3D.h"
#include "support/Portrait.h"

#include <fmt/core.h>

namespace glimmora {
namespace {

/// Each lifestyle at both ends of the quality scale, with its own face and with a real one.
class LookScreens : public DesktopTest {
protected:
    LookScreens()
    {
        // Two beats a second, between the peaks that the songs have.
        machine.mixer().anyStream.level = [](double ms) { return 0.25 + 0.5 * std::exp(-std::fmod(ms, 500) / 120); };
        reachMainScreen();
        // The camera stays straight ahead, so that the pictures can be compared.
        shell().cameraController->setActive(false);
        Camera3D& camera = *shell().view->camera;
        camera.x = camera.y = 0;
        camera.lookAt({0, 0, 0});
    }

    void shootLifestyles(std::string_view face)
    {
        // Quality follows the frame rate: one target that it never reaches, and one that it always does.
        constexpr std::pair<const char*, int> QUALITIES[]{{"lowest", 1000}, {"highest", 0}};
        for (int index = 0; index < LIFESTYLE_COUNT; ++index) {
            pick(index);
            wait(3.5);
            for (const auto& [quality, targetFrameRate] : QUALITIES) {
                globalSettings().targetFrameRate = targetFrameRate;
                wait(2);
                const auto name =
                    fmt::format("desktop-look-{}-{}-{}", lowerCase(lifestyleAt(index).key), face, quality);
                SCOPED_TRACE(name);
                fadeLayers();
                expectWellExposed(saveScreen(name));
                loseContext();
            }
        }
    }

    /// Does what a dozen drawn frames would, which at the highest quality take seconds.
    static void fadeLayers()
    {
        for (int frame = 0; frame < 12; ++frame)
            shell().particleFieldManager->collectLayerBuffersToRender();
    }

    /// The middle of the face glows, and next to none of it has burnt out. Seen from aside, less of it is there.
    static void expectWellExposed(const Picture& screen, int meanLight = 115)
    {
        constexpr int LEFT = 560, TOP = 280, SIDE = 160, AREA = SIDE * SIDE;
        int light = 0, white = 0;
        for (int index = 0; index < AREA; ++index) {
            const std::uint32_t pixel = screen.pixel(LEFT + index % SIDE, TOP + index / SIDE);
            const auto [weakest, strongest] = std::minmax({pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF});
            light += static_cast<int>(strongest);
            white += weakest > 240;
        }
        EXPECT_GT(light / AREA, meanLight);
        EXPECT_LT(white, AREA / 100);
    }
};

TEST_F(LookScreens, BuiltInFaces)
{
    shootLifestyles("built-in");
}

TEST_F(LookScreens, TheHeadphonesAreWornFromTheFarthestCorners)
{
    constexpr std::pair<const char*, Point> CORNERS[]{{"left-above", {-1, 1}}, {"right-below", {1, -1}}};
    Camera3D& camera = *shell().view->camera;
    // The orbit leans the camera by at most half its distance each way, and the carousel rocks a little more.
    const double reach = 0.55 * -camera.z;
    for (int index = 0; index < LIFESTYLE_COUNT; ++index) {
        pick(index);
        wait(3.5);
        for (const auto& [corner, lean] : CORNERS) {
            camera.x = lean.x * reach;
            camera.y = lean.y * reach;
            camera.lookAt({0, 0, 0});
            const auto name = fmt::format("desktop-look-{}-{}", lowerCase(lifestyleAt(index).key), corner);
            SCOPED_TRACE(name);
            fadeLayers();
            expectWellExposed(saveScreen(name), 80);
            loseContext();
        }
    }
}

TEST_F(LookScreens, RealPortrait)
{
    choose("UPLOAD A PICTURE");
    machine.dialogs().pick({{"portrait.jpg", readFile(portrait::PATH).value()}});
    wait(3);
    const auto photo = find<Bitmap>(*find<FaceTemplate>());
    drag(find<Stencil>()->handleEyeLeft(), photo->localToGlobal(portrait::LEFT_EYE));
    drag(find<Stencil>()->handleEyeRight(), photo->localToGlobal(portrait::RIGHT_EYE));
    clickText("CONTINUE");
    wait(4.5);
    shootLifestyles("portrait");
}

} // namespace
} // namespace glimmora
