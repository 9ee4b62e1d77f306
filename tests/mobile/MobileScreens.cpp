/*
 * Walks through the mobile screens on three sizes of phone and saves a picture of each. Screens
 * with the scene in view are saved lit, and those that hide it are saved flat. A flat shot also
 * gives up the graphics context, so steps that need one have to ask for it again.
 */
#include "engine/assets/Images.h"
#include "mobile/MobileTest.h"
#include "mobile/overlay/OverlayButtons.h"

namespace glimmora {
namespace {

struct Phone {
    // Part of the picture's file name and of the test's name, where only letters, digits and
    // underscores may stand.
    const char* name;
    int width;
    int height;
};

class MobileScreens : public MobileTest, public testing::WithParamInterface<Phone> {
protected:
    // This replaces the default phone that the base class has set, before a test launches the
    // program.
    MobileScreens() { usePhone(GetParam().width, GetParam().height); }

    std::string fileName(const std::string& screen) { return "mobile-" + std::string(GetParam().name) + "-" + screen; }
    void shoot(const std::string& screen) { saveLitScreen(fileName(screen)); }
    /// For a screen that hides the scene.
    void shootFlat(const std::string& screen)
    {
        saveScreen(fileName(screen));
        loseContext();
    }
};

TEST_P(MobileScreens, FromTheSplashToTheMenu)
{
    launch();
    wait(2);
    shootFlat("splash");
    // Without these settings the program stays in the intro, however long the wait is.
    machine.network().hold("settings.xml");
    wait(5);
    shootFlat("intro");
    machine.network().release("settings.xml");
    wait(3);
    shootFlat("chooser");
    pickOwnSong();
    shootFlat("menu");
}

TEST_P(MobileScreens, VisualiserSlidersAndSharing)
{
    reachVisualiser();
    shoot("visualiser");
    tapAndWait(settingsButton());
    shootFlat("sliders");
    tapAndWait(cornerButton());

    tapAndWait(find<ShareBtn>());
    shootFlat("share");
    // No social network has been set up, so the post fails, which is what the next picture shows.
    choose("POST TO FACEBOOK");
    wait(1);
    shootFlat("share-failure");

    clickText("SAVE TO DEVICE");
    wait(0.9);
    // The flat shot before this gave up the context. The answer is handled in the ten steps that
    // follow, with a context in place.
    useGl();
    machine.dialogs().photos.answer(SaveOutcome::Saved);
    step(10);
    loseContext();
    wait(0.6);
    shootFlat("share-saved");
}

TEST_P(MobileScreens, OwnFace)
{
    reachVisualiser();
    tapAndWait(cornerButton());
    // The camera delivers a real portrait, as the later screens show a face taken from it.
    machine.cameras().devices.push_back({.frame = Images::highResPhotoData().picture()->pixels()});
    choose("SNAP A PHOTO");
    wait(7);
    shootFlat("camera");
    tapAndWait(sky());
    shootFlat("camera-shot");
    choose("USE");
    shootFlat("eyes");
    // This leaves the eye dots for the menu, from which makeFace has to start.
    tapAndWait(cornerButton());

    makeFace();
    shoot("own-face");
    tapAndWait(cornerButton());
    shootFlat("menu-discard");
}

INSTANTIATE_TEST_SUITE_P(, MobileScreens,
                         testing::Values(Phone{"640x960", 640, 960}, Phone{"tall", 640, 1386},
                                         Phone{"landscape", 1280, 640}),
                         [](const auto& phone) { return phone.param.name; });

} // namespace
} // namespace glimmora
