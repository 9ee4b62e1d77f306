/*
 * Implements the steps by which desktop tests move through the program. They build on each other:
 * launch, finishIntro and a wait make up reachMainScreen, makeFace starts from there, and
 * openSharePanel follows it. They act by pointer and label text, as a user would, so each needs
 * the screen that the step before it leaves.
 */
#include "desktop/DesktopTest.h"

#include "desktop/navigation/NavigationButton.h"
#include "engine/assets/Images.h"
#include "foundation/records/SongData.h"

namespace glimmora {

void DesktopTest::launch(const Configure& configure)
{
    application().start([&] {
        auto entry = make<MainDesktop>();
        if (configure)
            configure(globalSettings());
        return entry;
    });
    ASSERT_TRUE(waitUntil([] { return GUI::singleton && gui().visible(); }));
}

void DesktopTest::finishIntro()
{
    ASSERT_TRUE(waitUntil([] { return globalSettings().songsEnabled; }));
}

void DesktopTest::reachMainScreen(const Configure& configure)
{
    launch(configure);
    finishIntro();
    wait(5.5);
}

void DesktopTest::pick(int index)
{
    click(button(index));
}

void DesktopTest::choose(std::string_view choice)
{
    // Near the lower right corner, at 1180, 650 on a stage of 1280 by 720. The menu needs a second
    // to open before its choices can be clicked.
    moveTo(Point{stage().stageWidth(), stage().stageHeight()} - Point{100, 70});
    wait(1);
    clickText(choice);
}

void DesktopTest::makeFace()
{
    choose("UPLOAD A PICTURE");
    machine.dialogs().pick({{"portrait.jpg", *Images::highResPhotoData().content()}});
    wait(2);
    clickText("CONTINUE");
    wait(4.5);
}

void DesktopTest::openSharePanel()
{
    clickText("TAKE A SNAPSHOT");
    wait(1.5);
    // Halfway across and a quarter down, at 640, 180 on that stage.
    click({stage().stageWidth() / 2, stage().stageHeight() / 4});
    wait(2.6);
}

NavigationButton& DesktopTest::button(int index)
{
    // Counts from 0, and at() throws if there is no such button.
    return *findAll<NavigationButton>().at(static_cast<std::size_t>(index));
}

std::string DesktopTest::song()
{
    // Empty until a first song has been chosen.
    return music().currentSongData ? music().currentSongData->url : "";
}

} // namespace glimmora
