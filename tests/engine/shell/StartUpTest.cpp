/*
 * Follows the program from launch to the lifted curtain, with good, missing and damaged files, and
 * then checks the face pictures and the work done in a frame. Replies have to be scripted before
 * launch(), since that already sends requests. Tests that need several runs call restart() between
 * them and check each outcome through the shell, the GUI's notes and the recorded requests.
 */
#include "ShellTest.h"
#include "engine/assets/GenericPreloader.h"
#include "engine/assets/Images.h"
#include "engine/particles/ParticleFieldBuffer.h"
#include "engine/render/ParticleFieldRenderer.h"
#include "engine/scene/headphones/HeadContainer.h"
#include "engine/shell/FaceDepthPicture.h"
#include "engine/shell/Notice.h"
#include "runtime/scene3d/View3D.h"
#include "support/Finding.h"
#include "support/scripted/Files.h"

namespace glimmora {
namespace {

using namespace testing;

class StartUpTest : public ShellTest {
protected:
    // Renames each record that carries the name, so that a lookup fails while the XML stays well
    // formed. The search starts from the beginning every time and ends because the new attribute
    // no longer matches; the name must therefore not be "other".
    void serveSettingsWithout(const std::string& name)
    {
        std::string text(asText(siteFile("assets/xml/settings.xml")));
        const std::string attribute = " name=\"" + name + '"';
        for (std::size_t at; (at = text.find(attribute)) != std::string::npos;)
            text.replace(at, attribute.size(), " name=\"other\"");
        network.reply("settings.xml", text);
    }
};

TEST_F(StartUpTest, RunsThroughTheWholeChain)
{
    launch([](GlobalSettings& configuration) { configuration.initSection = 2; });
    // launch() runs no frame, so these four were sent during construction.
    EXPECT_EQ(network.requests.size(), 4u);
    resize(1000, 500);
    EXPECT_EQ(find<GenericPreloader>()->position(), (Point{500, 250}));

    ASSERT_TRUE(waitUntil([] { return BareGUI::singleton; }));
    // The GUI exists but stays hidden for a while: not yet visible after 4.9 seconds, visible
    // after 5.4.
    wait(4.9);
    EXPECT_FALSE(gui().visible());
    wait(0.5);
    EXPECT_TRUE(gui().visible());
    EXPECT_FALSE(find<GenericPreloader>());
    EXPECT_FALSE(shell().active);

    reveal();
    EXPECT_TRUE(shell().active);
    EXPECT_THAT(network.requestsTo("settings.xml").at(0).url, MatchesRegex("assets/xml/settings.xml\\?17[0-9]{11}"));
    // The order is part of the check. initialSection() notes nothing itself; index 2 shows up as
    // "songs KINDRO" through the pick it makes.
    EXPECT_THAT(gui().calls, ElementsAre("setDrawLayer", "showIntro", "hideIntro", "hideCurtain", "songs KINDRO",
                                         "showTrackListing 3"));
    wait(3);
    EXPECT_THAT(shell().headContainer->currentHeadphonesContainer()->url, HasSubstr("Kindro"));
    EXPECT_EQ(shell().headContainer->y, HeadContainer::Y_SHOWN);
    EXPECT_FALSE(gui().siteSpinnerTurning);
    resize(900, 700);
    EXPECT_EQ(shell().view->localBounds(), (Rect{0, 0, 900, 700}));
}

TEST_F(StartUpTest, AppliesNoPresetUnlessAskedAndRemembersAnEarlyRequest)
{
    reveal();
    EXPECT_FALSE(shell().headContainer->currentHeadphonesContainer());

    // A second run within the same test, this time with a section asked for.
    restart();
    launch([](GlobalSettings& configuration) { configuration.initSection = 1; });
    // No frame has run since the launch, so these three lines reach the shell before it is ready
    // and must do no harm.
    shell().active = true;
    shell().newPreset();
    shell().disposeCustomFace();
    ASSERT_TRUE(waitUntil([] { return BareGUI::singleton; }));
    // Picked before the start-up is through. The choice has to be kept and be the current one at
    // the end.
    gui().pick("VOSKEL");
    reveal();
    EXPECT_EQ(settings().currentPresetName, "VOSKEL");
    EXPECT_THAT(shell().headContainer->currentHeadphonesContainer()->url, HasSubstr("Voskel"));
    EXPECT_THAT(gui().calls, Contains("songs VOSKEL"));
}

TEST_F(StartUpTest, EndsInAMessageThatNamesTheFile)
{
    // Each case pairs a text that the message must contain with the step that spoils the start. In
    // the first, the name taken out is "face" while the message speaks of "custom".
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"settings.xml has no preset \"custom\"", [&] { serveSettingsWithout("face"); }},
        {"settings.xml has no preset \"KINDRO\"", [&] { serveSettingsWithout("KINDRO"); }},
        {"settings.xml", [&] { network.reply("settings.xml", "<SettingsData><PresetData>"); }},
        {"settings.xml", [&] { network.hold("settings.xml"); }},
        {"content.xml", [&] { network.fail("content.xml", 500); }},
        {"player.bundle", [&] { network.reply("player.bundle", "not a bundle"); }},
    };
    for (const auto& [named, spoil] : cases) {
        SCOPED_TRACE(named);
        restart();
        // Has to come after the restart and before the launch, which sends its requests at once.
        spoil();
        launch();
        ASSERT_TRUE(waitUntil([] { return find<Notice>() != nullptr; }));
        // Leaves time for follow-up failures, so that the single expected error proves there were
        // none.
        wait(10);
        EXPECT_TRUE(findText(named));
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(named)));
        EXPECT_FALSE(shell().active || find<GenericPreloader>());
        // Some cases fail before there is a GUI, so its existence is tested first.
        EXPECT_FALSE(BareGUI::singleton && gui().siteSpinnerTurning);
    }
}

TEST_F(StartUpTest, ShowsASharedFaceButLetsOnlyAPlainKeyIntoItsAddress)
{
    machine.settings.imageServer = "http://127.0.0.1:9";
    network.reply("processed/", machine.codec().encodePng(Picture(200, 150).pixels()));
    network.fail("processed/gone", 404);
    network.reply("processed/broken", "no picture");
    const struct {
        std::string key;
        // Whether the server is asked at all, and whether a face appears. "gone" and "broken" are
        // well-formed keys whose replies fail, while the last five cases must not cause a request,
        // among them an empty key and one of 65 characters.
        bool asked, shown;
    } cases[] = {
        {"aZ-_09", true, true}, {"gone", true, false}, {"broken", true, false}, {"", false, false},
        {"../x", false, false}, {"a?b", false, false}, {"%41", false, false},   {std::string(65, 'k'), false, false},
    };
    for (const auto& [key, asked, shown] : cases) {
        SCOPED_TRACE(key);
        machine.settings.shareKey = key;
        network.requests.clear();
        restart();
        reveal();
        // The flag counts as 1 or 0 here. The first line counts every request to the server, the
        // second those to the exact address, so a request with an altered key would be noticed as
        // well.
        EXPECT_EQ(network.requestsTo("127.0.0.1").size(), asked);
        EXPECT_EQ(network.requestsTo("http://127.0.0.1:9/processed/" + key + ".png").size(), asked);
        EXPECT_EQ(ParticleFieldBuffer::overrideBuffer != nullptr, shown);
        // No section is configured, so headphones appear just when a face does.
        EXPECT_EQ(shell().headContainer->currentHeadphonesContainer() != nullptr, shown);
    }
}

TEST_F(StartUpTest, TheDepthMapsTopLiesAlongAFacePicturesRightEdge)
{
    const Picture& map = *Images::FaceDepth().picture();
    // The picture is the map turned by a quarter, with the map's height doubled into its width.
    // Map row 0 lies in the last column and row 19 lies 38 columns further left, while the map's x
    // becomes the picture's y.
    const auto depth = faceDepthPicture(map.height() * 2, map.width());
    for (int y = 0; y < map.height(); y += 19)
        for (int x = 0; x < map.width(); x += 21)
            ASSERT_EQ(depth->pixel(depth->width() - 1 - 2 * y, x), map.pixel(x, y)) << x << ", " << y;
}

TEST_F(StartUpTest, AFrameMovesTheSceneOnlyWhileActive)
{
    reveal();
    ParticleFieldRenderer& renderer = *shell().renderer;
    const ObjectContainer3D& carousel = *shell().headContainer->parent();
    const auto state = [&] { return std::pair(renderer.qualityScale, carousel.rotationX); };

    renderer.qualityScale = 0.5;
    step(10);
    // Ten frames add 0.01 each.
    EXPECT_NEAR(renderer.qualityScale, 0.6, 1e-9);
    // The swing follows the clock rather than adding up from frame to frame, so it can be
    // calculated exactly, up to 7 either way.
    EXPECT_NEAR(carousel.rotationY, std::sin(0.003 * frameClock().milliseconds() - 0.8) * 7, 1e-9);

    const auto before = state();
    shell().active = false;
    step(10);
    EXPECT_EQ(state(), before);

    shell().active = renderer.pauseEffects = true;
    globalSettings().targetFrameRate = 60;
    step(10);
    // Ten frames now take 0.01 each, from 0.6 back to 0.5, while rotationX keeps its value
    // although the shell is active again.
    EXPECT_NEAR(renderer.qualityScale, 0.5, 1e-9);
    EXPECT_EQ(carousel.rotationX, before.second);
}

} // namespace
} // namespace glimmora
