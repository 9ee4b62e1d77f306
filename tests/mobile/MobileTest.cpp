/*
 * Brings the mobile program to a known screen, each stage building on the one before, and offers
 * the taps that tests share. The helpers rely on scripted answers and fixed waits.
 */
#include "mobile/MobileTest.h"

#include "engine/assets/Images.h"
#include "mobile/MainMobileAndroid.h"
#include "mobile/overlay/GlimmoraSectionBtn.h"
#include "mobile/player/list/ListItem.h"

namespace glimmora {

void MobileTest::launch()
{
    start<MainMobileAndroid>();
}

void MobileTest::reachChooser()
{
    launch();
    // The wait ends as soon as songs are enabled, and the extra second lets the chooser come in.
    ASSERT_TRUE(waitUntil([] { return globalSettings().songsEnabled; }));
    wait(1);
}

void MobileTest::reachMenu()
{
    reachChooser();
    pickOwnSong();
}

void MobileTest::reachVisualiser()
{
    reachMenu();
    choose("TESSMAR");
    wait(4);
}

void MobileTest::pickOwnSong()
{
    // The dialog's answer is laid ready before the tap that opens it.
    machine.dialogs().pick({{"song.mp3", {}}});
    choose("MY MUSIC");
    tapAndWait(find<ListItem>());
}

void MobileTest::tapAndWait(Place place)
{
    tap(place);
    wait(1.2);
}

void MobileTest::choose(std::string_view menuText)
{
    clickText(menuText);
    // The menu acts only some time after a tap, so a shorter wait could end before anything
    // happens.
    wait(1.2);
}

void MobileTest::makeFace()
{
    machine.dialogs().pick({{"portrait.jpg", *Images::highResPhotoData().content()}});
    choose("UPLOAD A PHOTO");
    choose("GO");
    wait(2);
}

void MobileTest::useSocialNetwork()
{
    machine.settings.socialSite = "http://social.test";
    machine.settings.socialApi = "http://api.social.test";
    machine.settings.socialAppId = "42";
    machine.network().reply("/me/photos", R"({"id":"1"})");
}

Place MobileTest::lifestyleButton(std::size_t index)
{
    // An index beyond the buttons throws here.
    return findAll<GlimmoraSectionBtn>().at(index);
}

} // namespace glimmora
