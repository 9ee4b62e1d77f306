#include "ShellTest.h"
#include "audio/MusicPlayer.h"
#include "engine/render/ParticleFieldRenderer.h"
#include "engine/scene/IControllerCustom.h"
#include "runtime/scene3d/View3D.h"

namespace glimmora {
namespace {

/// The middle of the face, as shares of the picture.
constexpr Rect FACE{0.45, 0.35, 0.1, 0.3};

/// The mean over a part of the picture.
template <class Measure>
double meanOver(const Rect& part, const Picture& picture, Measure measure)
{
    double sum = 0, count = 0;
    for (int y = toInt(part.y * picture.height()); y < part.bottom() * picture.height(); ++y)
        for (int x = toInt(part.x * picture.width()); x < part.right() * picture.width(); ++x, ++count)
            sum += measure(x, y);
    return sum / count;
}

double faceLevel(const Picture& picture, Channel channel)
{
    return meanOver(FACE, picture, [&](int x, int y) { return level(picture.pixel(x, y), channel); });
}

/// In levels, summed over the channels.
double difference(const Picture& a, const Picture& b, const Rect& part = {0, 0, 1, 1})
{
    return meanOver(part, a, [&](int x, int y) {
        int sum = 0;
        for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue})
            sum += std::abs(level(a.pixel(x, y), channel) - level(b.pixel(x, y), channel));
        return sum;
    });
}

class EngineScreens : public ShellTest {
protected:
    /// Starts up with the camera and the scene's time standing still, so that only what a test does shows.
    void revealStill(const std::function<void(GlobalSettings&)>& configure = {})
    {
        launch(configure);
        reveal();
        shell().cameraController->disable();
        shell().renderer->pauseEffects = true;
        shell().soundManager->play("song.mp3");
    }

    /// Frames are then passed quickly again, because they are not drawn.
    Picture shoot(const std::string& name)
    {
        useGl();
        step(FRAMES_TO_FADE_IN);
        Picture picture = saveScreen("engine-" + name);
        loseContext();
        return picture;
    }

    /// Layers fade only in frames that are drawn.
    static constexpr int FRAMES_TO_FADE_IN = 11;
};

TEST_F(EngineScreens, APresetReactsToASongAndGivesWayToAnotherAndToTheUsersFace)
{
    double loudness = 0;
    machine.mixer().anyStream.level = [&](double) { return loudness; };
    revealStill();
    show("ARVELLO");
    const Picture quiet = shoot("quiet");
    loudness = 0.8;
    wait(1);
    const Picture loud = shoot("loud");
    EXPECT_GT(difference(quiet, loud, FACE), 10);
    EXPECT_GT(faceLevel(loud, Channel::Red), 2 * faceLevel(loud, Channel::Blue));

    show("TESSMAR");
    const Picture next = shoot("next-lifestyle");
    EXPECT_GT(faceLevel(next, Channel::Blue), 1.5 * faceLevel(next, Channel::Red));

    sendFace(0xC0C0C0);
    const Picture own = shoot("own-face");
    EXPECT_GT(difference(next, own, FACE), 10);
    EXPECT_GT(faceLevel(own, Channel::Blue), 60);
}

TEST_F(EngineScreens, TheSamePictureComesBackAfterALostContext)
{
    resize(640, 360);
    revealStill();
    show("VOSKEL");
    globalSettings().useAltTime = true;
    const Picture before = shoot("before-loss");
    EXPECT_GT(faceLevel(before, Channel::Red), 60);
    step(5);
    EXPECT_EQ(difference(before, screen()), 0);
    // A software renderer fills the odd pixel of a particle differently on the surface than in a target.
    EXPECT_LT(difference(before, *shell().view->renderToPicture(640, 360)), 0.01);
}

TEST_F(EngineScreens, TheWholeHeadFitsAPhone)
{
    usePhone(390, 844);
    revealStill([](GlobalSettings& configuration) {
        configuration.flavour = Flavour::MOBILE;
        configuration.headphonesPath = "assets/3d/headphones/500/";
        configuration.debugControls = false;
    });
    show("KINDRO");
    shoot("phone");
    globalSettings().hideParticles = true; // they fly to the edges, and move between the two frames
    const Picture whole = screen();
    shell().view->scene->visible = false;
    const Picture bare = screen();
    EXPECT_GT(difference(whole, bare, {0.08, 0.45, 0.1, 0.1}), 5);
    EXPECT_LT(difference(whole, bare, {0, 0.3, 0.02, 0.4}), 1);
}

TEST_F(EngineScreens, ANewLayerOfANewPresetIsVisible)
{
    resize(640, 360);
    revealStill();
    shell().newPreset();
    pressKey(Key::ENTER);
    wait(4.5);
    const Picture empty = screen();
    loseContext();

    shell().newLayer();
    pressKey(Key::ENTER);
    wait(1);
    EXPECT_GT(difference(empty, shoot("new-layer")), 1);
}

TEST_F(EngineScreens, AStartThatFails)
{
    network.fail("content.xml", 404);
    launch();
    wait(1);
    const Picture picture = saveScreen("engine-failed-start");
    EXPECT_GT(difference(picture, Picture(1280, 720, Picture::OPAQUE), {0.4, 0.45, 0.2, 0.1}), 100);
    EXPECT_EQ(takeErrors().size(), 1u);
}

} // namespace
} // namespace glimmora
