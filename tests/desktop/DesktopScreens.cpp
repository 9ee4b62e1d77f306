/*
 * Walks the desktop build through its main views and saves a picture of each with shoot. The
 * helpers of DesktopTest bring the program to a view, and the waits let movement settle before the
 * picture is taken. Apart from the steps inside those helpers nothing is compared, so the pictures
 * are for looking at.
 */
#include "desktop/DesktopTest.h"
#include "desktop/gui/CaptureMenus.h"
#include "foundation/text/Strings.h"

namespace glimmora {
namespace {

class DesktopScreens : public DesktopTest {
protected:
    DesktopScreens() { machine.cameras().devices.emplace_back(); }
};

TEST_F(DesktopScreens, Intro)
{
    launch();
    wait(1);
    shoot("intro-title");
    wait(3);
    shoot("intro-quote");
}

TEST_F(DesktopScreens, Lifestyles)
{
    reachMainScreen();
    for (int index = 0; index < LIFESTYLE_COUNT; ++index) {
        pick(index);
        // The same time that reachMainScreen allows for a face and its widgets to come in.
        wait(5.5);
        shoot(lowerCase(lifestyleAt(index).key));
    }
}

TEST_F(DesktopScreens, Hovering)
{
    reachMainScreen();
    moveTo(find<CaptureMenus>());
    wait(40);
    shoot("capture-menu");
    moveTo(findText("ROOFTOP WEATHER"));
    wait(1.5);
    shoot("song-hovered");
}

TEST_F(DesktopScreens, SmallAndLarge)
{
    reachMainScreen([](GlobalSettings& settings) { settings.initSection = 2; });
    resize(800, 500);
    shoot("800x500");
    resize(2560, 1440);
    shoot("2560x1440");
}

TEST_F(DesktopScreens, OwnFace)
{
    reachMainScreen();
    makeFace();
    shoot("sliders-open");
    resize(800, 500);
    shoot("sliders-open-800x500");
    // Back to the first size before the sliders have collapsed, so the next two pictures match the
    // others in size.
    resize(1280, 720);
    wait(2);
    shoot("sliders-collapsed");
    openSharePanel();
    shoot("share-panel");
}

} // namespace
} // namespace glimmora
