#include "desktop/DesktopTest.h"
#include "desktop/sliders/SliderModule.h"
#include "foundation/text/Strings.h"

namespace glimmora {
namespace {

using DesktopScreens = DesktopTest;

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
        wait(5.5);
        shoot(lowerCase(lifestyleAt(index).key));
    }
}

TEST_F(DesktopScreens, Hovering)
{
    reachMainScreen();
    wait(40);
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

TEST_F(DesktopScreens, Sliders)
{
    reachMainScreen();
    layer().setIsCustomFaceMode(true);
    find<SliderModule>()->animateOut();
    moveTo({50, 400});
    wait(2);
    shoot("sliders");
}

} // namespace
} // namespace glimmora
