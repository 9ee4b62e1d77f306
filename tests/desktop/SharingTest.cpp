/*
 * Checks what leaves the program when a picture of the user's face is saved, uploaded or posted,
 * and that the screen recovers afterwards. The fixture scripts the server's replies, makes a face
 * and opens the share panel, which freezes the scene. A click then produces a file or a request
 * whose size and number are examined, and expectOwnFaceScreen confirms that the scene moves again.
 * Clicks that take a snapshot go through clickDrawing, which lends them a graphics context.
 */
#include "desktop/DesktopTest.h"
#include "engine/render/ParticleFieldRenderer.h"
#include "engine/scene/IControllerCustom.h"
#include "runtime/scene3d/View3D.h"

namespace glimmora {
namespace {

class DesktopSharing : public DesktopTest {
protected:
    DesktopSharing()
    {
        machine.page.emplace();
        machine.settings.imageServer = "http://images.test";
        machine.settings.socialSite = machine.settings.socialApi = "http://social.test";
        machine.settings.socialAppId = "app";
        network.reply("save_image.php", R"({"success":true,"key":"K3y"})");
        network.reply("/me/", R"({"id":"1","data":[]})");
    }

    void reachSharePanel()
    {
        reachMainScreen([](GlobalSettings& settings) { settings.initSection = 1; });
        makeFace();
        openSharePanel();
    }

    /// A snapshot needs the GPU, and only then is it worth its cost.
    void clickDrawing(std::string_view text)
    {
        useGl();
        step();
        clickText(text);
        loseContext();
    }

    // True as soon as either the effects or the camera stand still, so a check that it is false
    // demands that both are running.
    static bool frozen() { return shell().renderer->pauseEffects || !shell().cameraController->active(); }

    static Point sizeOf(const Bytes& file)
    {
        const Rect rect = Picture::decode(file)->rect();
        return {rect.width, rect.height};
    }

    void expectOwnFaceScreen()
    {
        EXPECT_FALSE(frozen() || shows("POST IMAGE"));
        for (const char* text : {"TAKE A SNAPSHOT", "SEE MORE MODELS", "NIGHT FERRY"})
            EXPECT_TRUE(shows(text)) << text;
        // The slider panel may be open or collapsed by now, so either caption will do.
        EXPECT_TRUE(shows("EFFECTS") || shows("CUSTOMIZE"));
    }

    // As a member it is bound before the constructor's body runs, which already registers its
    // replies through it.
    ScriptedNetwork& network = machine.network();
};

TEST_F(DesktopSharing, SavesAPictureOfFixedSizeWithTheLogoAndThenGoesOn)
{
    reachSharePanel();
    EXPECT_TRUE(frozen());
    EXPECT_FALSE(shows("TAKE A SNAPSHOT") || shows("CUSTOMIZE") || shows("NIGHT FERRY") || shows("SEE MORE MODELS"));

    clickDrawing("SAVE");
    const auto& file = machine.dialogs().saves.asked.at(0);
    EXPECT_EQ(file.name, "Tarvex Glimmora TESSMAR.jpg");
    EXPECT_EQ(sizeOf(file.content), (Point{800, 600}));
    // The picture has its own size, 800 by 600, and taking it must not leave the view at that
    // size.
    EXPECT_EQ(shell().view->width(), 1280);

    // Nothing else up there is white.
    const auto picture = Picture::decode(file.content);
    Rect logo;
    // Grows a rectangle around the bright pixels of the top right corner. The logo should end at
    // 780, which is 20 short of the picture's right edge, start 20 below the top, and so reach
    // from about 646 to 780.
    for (int y = 0; y < 70; ++y)
        for (int x = 600; x < 800; ++x)
            if (level(picture->pixel(x, y), Channel::Red) > 150)
                logo = logo.united({x * 1.0, y * 1.0, 1, 1});
    EXPECT_NEAR(logo.right(), 780, 3);
    EXPECT_NEAR(logo.y, 20, 3);
    EXPECT_NEAR(logo.width, 134, 5);

    machine.dialogs().saves.answer(SaveOutcome::Saved);
    wait(1);
    EXPECT_TRUE(shows("SUCCESSFULLY SAVED"));
    wait(5);
    expectOwnFaceScreen();
}

TEST_F(DesktopSharing, UploadsTheFaceAndAThumbnailAndShowsTheLink)
{
    reachSharePanel();
    clickDrawing("SHARE");
    wait(2.5);
    EXPECT_EQ(sizeOf(network.requestsTo("dir=processed").at(0).body), (Point{210, 158}))
        << "the face, halved and turned";
    // The thumbnail shows the same 4:3 shape as the saved picture, at 320 by 240.
    EXPECT_EQ(sizeOf(network.requestsTo("dir=thumbs").at(0).body), (Point{320, 240}));
    EXPECT_TRUE(shows("http://images.test/?f=K3y"));
    clickText("CLOSE");
    wait(3);
    expectOwnFaceScreen();
}

TEST_F(DesktopSharing, LogsInAndThenPosts)
{
    reachSharePanel();
    clickText("POST IMAGE");
    machine.login().grant();
    wait(2);
    // The login alone must send nothing; the photo goes out only after the user confirms the
    // prompt.
    EXPECT_TRUE(network.requestsTo("/me/photos").empty());
    clickDrawing("POST TO FACEBOOK ALBUM");
    wait(1.5);
    EXPECT_EQ(network.requestsTo("/me/photos").size(), 1u);
    EXPECT_TRUE(shows("ALBUM CREATED"));
}

TEST_F(DesktopSharing, ALostContextAndADeadServerAreReportedAndLeaveAWayOn)
{
    reachSharePanel();
    // Plain clickText leaves out the context that clickDrawing provides, so no snapshot can be
    // drawn and SAVE has to end in a message.
    clickText("SAVE");
    wait(1.5);
    EXPECT_TRUE(shows("COULD NOT BE SAVED"));

    network.fail("save_image.php");
    clickText("SHARE");
    wait(2.5);
    EXPECT_TRUE(shows("COULD NOT BE UPLOADED"));
    clickText("CANCEL");
    wait(3);
    expectOwnFaceScreen();
}

TEST_F(DesktopSharing, ChromeOnAMacSharesTheFaceAloneAndAtOnce)
{
    machine.system().name = "Macintosh";
    reachMainScreen();
    makeFace();
    clickDrawing("SHARE");
    wait(2.5);
    EXPECT_FALSE(frozen());
    // Here only one upload is made, where the share panel sends two, to the processed and the
    // thumbs directory.
    EXPECT_EQ(network.requestsTo("save_image.php").size(), 1u);
    EXPECT_TRUE(shows("?f=K3y"));
}

} // namespace
} // namespace glimmora
