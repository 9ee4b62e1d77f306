/*
 * Walks once through sharing a picture of the user's own face, from snapshot mode through a failed
 * and a granted login to the link, and saves a screen at each stage for viewing.
 */
#include "desktop/DesktopTest.h"

namespace glimmora {
namespace {

using SharingScreens = DesktopTest;

TEST_F(SharingScreens, FromSnapshotModeToTheLink)
{
    machine.settings = {.imageServer = "https://glimmora.example",
                        .socialSite = "https://social.example",
                        .socialApi = "https://social.example",
                        .socialAppId = "app"};
    machine.network().reply("save_image.php", R"({"success": true, "key": "q7Xw-2LbNf0sRk9TzYcV4g"})");
    reachMainScreen([](GlobalSettings& settings) { settings.initSection = 1; });
    makeFace();

    clickText("TAKE A SNAPSHOT");
    moveTo({960, 300});
    wait(2);
    shoot("snapshot-mode");
    click({960, 300});
    wait(3);
    clickText("POST IMAGE");
    // The first login is given up to bring about the failure screen; the same button then starts a
    // second one, which is granted.
    machine.login().abandon();
    wait(1);
    shoot("share-failure");
    clickText("POST IMAGE");
    machine.login().grant();
    wait(2);
    shoot("post-prompt");

    machine.network().reply("/me/", R"({"id": "1"})");
    // The click draws the picture to be posted, so the context and a frame must be there before
    // it.
    useGl();
    step();
    clickText("POST TO FACEBOOK ALBUM");
    loseContext();
    wait(1);
    shoot("share-confirmation");
    wait(5);

    openSharePanel();
    clickText("SHARE");
    wait(3);
    shoot("share-link");
}

} // namespace
} // namespace glimmora
