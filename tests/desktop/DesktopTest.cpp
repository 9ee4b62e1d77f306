#include "desktop/DesktopTest.h"

#include "desktop/navigation/NavigationButton.h"
#include "engine/assets/Images.h"
#include "foundation/records/SettingsData.h"
#include "foundation/records/SongData.h"
#include "runtime/core/Url.h"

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

Picture DesktopTest::shoot(const std::string& name)
{
    // The particle layers fade only in frames that are drawn.
    constexpr int FRAMES_TO_FADE_IN = 11;
    useGl();
    step(FRAMES_TO_FADE_IN);
    Picture picture = saveScreen("desktop-" + name);
    loseContext();
    return picture;
}

void DesktopTest::pick(int index)
{
    click(button(index));
}

void DesktopTest::clickText(std::string_view part)
{
    const auto field = findText(part);
    ASSERT_TRUE(field) << part << " is not among " << testing::PrintToString(shownTexts());
    click(field);
}

void DesktopTest::choose(std::string_view choice)
{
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
    click({stage().stageWidth() / 2, stage().stageHeight() / 4});
    wait(2.6);
}

void DesktopTest::useAnalytics()
{
    machine.settings.analyticsUrl = "http://analytics.test/matomo.php";
    machine.settings.analyticsAccount = "7";
    machine.network().reply("analytics.test", "");
}

int DesktopTest::pageViews(std::string_view action)
{
    // The action is encoded once within the page's path, and again with that path within the query.
    return static_cast<int>(machine.network().requestsTo(encodeUriComponent("/" + encodeUriComponent(action))).size());
}

NavigationButton& DesktopTest::button(int index)
{
    return *findAll<NavigationButton>().at(static_cast<std::size_t>(index));
}

std::string DesktopTest::song()
{
    return music().currentSongData ? music().currentSongData->url : "";
}

std::string DesktopTest::preset()
{
    return shell().settingsData->currentPresetName;
}

} // namespace glimmora
