/*
 * Follows one snapshot from the button to the choices in the share bar. In this mode an icon
 * replaces the cursor, a hint appears in the corner, and a click freezes the scene before the
 * event that announces the snapshot. The test then tries the choices in turn and counts what was
 * reported for each.
 */
#include "capture/snapshot/CaptureModule.h"
#include "desktop/DesktopTest.h"
#include "engine/render/ParticleFieldRenderer.h"
#include "engine/scene/IControllerCustom.h"
#include "toolkit/buttons/IconButtonCamera.h"

namespace glimmora {
namespace {

using SnapshotMode = DesktopTest;

TEST_F(SnapshotMode, ThePointerIsACameraUntilAClickHasFrozenTheScene)
{
    constexpr const char* HINT = "CLICK ON STAGE TO TAKE SNAPSHOT";
    useAnalytics();
    reachMainScreen();
    makeFace();
    const auto mode = find<CaptureModule>();
    const EventLog log(*mode, NavigationEvent::TAKE_A_SNAPSHOT);

    clickText("TAKE A SNAPSHOT");
    wait(0.7);
    EXPECT_EQ(machine.surface().cursor, Cursor::Hidden);
    EXPECT_FALSE(shows(HINT));

    resize(1600, 900);
    wait(0.5);
    ASSERT_TRUE(shows(HINT));
    const Point corner = Place(findText(HINT));
    // The hint has to follow the resize into the lower right corner of 1600 by 900. The click
    // lands on the hint itself and must still count as one on the stage.
    EXPECT_TRUE(corner.x > 1400 && corner.y > 840);
    click(corner);
    const double clicked = frameClock().seconds();
    EXPECT_TRUE(shell().renderer->pauseEffects);
    EXPECT_FALSE(shell().cameraController->active());
    moveTo({700, 100});
    // Only the scene is frozen; the icon goes on following the pointer until the snapshot is
    // announced, 0.7 s after the click.
    EXPECT_EQ(Point(Place(find<IconButtonCamera>(*mode))), (Point{700, 100}));

    wait(3);
    EXPECT_NEAR(log.timeOf(NavigationEvent::TAKE_A_SNAPSHOT) - clicked, 0.7, 0.02);
    EXPECT_EQ(machine.surface().cursor, Cursor::Arrow);
    EXPECT_FALSE(shows(HINT));

    // Without services all three choices fail, and leave the bar for the next.
    for (const char* choice : {"SAVE", "SHARE", "POST IMAGE", "CANCEL", "RESTART"}) {
        clickText(choice);
        wait(2);
    }
    for (const char* action :
         {"TAKE_A_SNAPSHOT", "SAVE_TO_DESKTOP:", "UPLOAD_SHARE:", "UPLOAD_TO_FACEBOOK:", "RESTART"})
        EXPECT_EQ(pageViews(action), 1) << action;
}

} // namespace
} // namespace glimmora
