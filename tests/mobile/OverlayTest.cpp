/*
 * Drives the phone overlay with scripted taps, drags and waits, and checks what is shown and what
 * the renderer and camera do. The fixture's constructor brings the application to the visualiser,
 * so a test body starts there with a first lifestyle already picked. Preset names, event logs and
 * renderer fields tell whether a tap took effect. Time passes through the waits, so their order
 * and length are part of what is tested.
 */
#include "engine/render/ParticleFieldRenderer.h"
#include "engine/scene/IControllerCustom.h"
#include "mobile/MobileTest.h"
#include "mobile/overlay/GlimmoraSectionBtn.h"
#include "mobile/overlay/GlimmoraView.h"
#include "mobile/overlay/OverlayButtons.h"
#include "mobile/overlay/SongCTAGeneric.h"
#include "mobile/player/Player.h"
#include "mobile/sliders/SliderModuleMobile.h"

namespace glimmora {
namespace {

class MobileOverlayTest : public MobileTest {
protected:
    MobileOverlayTest() { reachVisualiser(); }

    static bool overlayShown() { return isShown(*find<GlimmoraView>()) && isShown(*find<SongCTAGeneric>()); }
    static SliderModuleMobile& sliders() { return *SliderModuleMobile::singleton; }
    /// The point of a slider's bar at that share of its length.
    static Point along(const Slider& slider, double share)
    {
        // The y of 74 is in the slider's own space; localToGlobal turns the point into the stage
        // position that a finger needs.
        return slider.localToGlobal({slider.width() * share, 74});
    }
};

TEST_F(MobileOverlayTest, ItHidesSevenSecondsAfterTheLastTapThatCounts)
{
    wait(10);
    EXPECT_TRUE(overlayShown()) << "the first pick alone starts nothing";

    tap(sky());
    wait(6);
    tap(sky());
    wait(3);
    tap(lifestyleButton(2));
    // This makes 6.9 seconds of waiting since the second tap on the sky, and the 0.7 below makes
    // it 7.6. The lifestyle tap in between must not restart the count, or the overlay would still
    // be up.
    wait(3.9);
    EXPECT_FALSE(layer().hidden());
    wait(0.7);
    // The two parts are asked one by one, since a negated overlayShown() would pass with just one
    // of them gone.
    EXPECT_FALSE(isShown(*find<GlimmoraView>()) || isShown(*find<SongCTAGeneric>()));

    tap(lifestyleButton(3));
    // The tap that brings the overlay back starts no new countdown, so ten seconds later it is
    // still there.
    wait(10);
    EXPECT_TRUE(overlayShown());
    EXPECT_EQ(preset(), "KINDRO") << "a hidden button takes no tap";
}

TEST_F(MobileOverlayTest, TheLastLifestyleTappedIsAppliedAndMarked)
{
    EventLog log(gui(), NavigationEvent::SECTION_CHANGE);
    tap(lifestyleButton(0));
    // Short enough for the second tap to overtake the first, so the two taps together send one
    // SECTION_CHANGE.
    wait(0.2);
    tapAndWait(lifestyleButton(3));
    EXPECT_EQ(log.count(NavigationEvent::SECTION_CHANGE), 1);
    EXPECT_EQ(preset(), "VOSKEL");

    std::vector<bool> crossed;
    // The mark is the last child of a button; a child added after it would mislead this check.
    for (const auto& button : findAll<GlimmoraSectionBtn>())
        crossed.push_back(isShown(*button->children().back()));
    EXPECT_THAT(crossed, testing::ElementsAre(false, false, false, true));
}

TEST_F(MobileOverlayTest, AShareTapThatIsOvertakenLetsTheSceneRunAgain)
{
    const auto frozen = [] { return shell().renderer->pauseEffects && !shell().cameraController->active(); };
    tap(find<ShareBtn>());
    wait(0.3);
    tap(find<ShareBtn>());
    // The second share tap must not undo the freeze that the first one began.
    EXPECT_TRUE(frozen());

    tapAndWait(lifestyleButton(0));
    EXPECT_FALSE(shell().renderer->pauseEffects || shell().renderer->supressEffects);
    EXPECT_TRUE(shell().cameraController->active());
    EXPECT_FALSE(shows("SAVE TO DEVICE"));
}

TEST_F(MobileOverlayTest, AFingerOnAButtonDoesNotSteerTheCamera)
{
    EventLog log(stage(), MouseEvent::MOUSE_MOVE);
    drag(lifestyleButton(0), lifestyleButton(1));
    EXPECT_TRUE(log.empty());
    // The same log does hear a drag that starts on the sky, which gives the empty log above its
    // meaning.
    drag(sky(), {100, 400});
    EXPECT_FALSE(log.empty());
}

TEST_F(MobileOverlayTest, TheSongButtonBringsThePlayerBackUnlessTheMenuIsOpen)
{
    tapAndWait(cornerButton());
    tapAndWait(find<SongCTAGeneric>());
    EXPECT_FALSE(isShown(*find<Player>()));

    choose("KINDRO");
    tapAndWait(find<SongCTAGeneric>());
    EXPECT_TRUE(isShown(*find<Player>()));
}

TEST_F(MobileOverlayTest, TheSlidersTuneTheRendererAndCoverTheButtonsUntilTheyAreClosed)
{
    const ParticleFieldRenderer& renderer = *shell().renderer;
    tapAndWait(settingsButton());
    drag(along(*sliders().sliderEffects, 0.5), along(*sliders().sliderEffects, 0.25));
    // A quarter of the bar's length stands for 0.5 here.
    EXPECT_NEAR(renderer.userEffects, 0.5, 0.01);
    tap(along(*sliders().sliderParticleSize, 0.75));
    EXPECT_NEAR(renderer.userParticleSize, 2, 0.01);

    const double colour = renderer.userColour;
    // Chooses a spot far from the thumb: with the colour at 0.3 it taps at 0.9, with 0.7 at 0.1.
    tap(along(*sliders().sliderColour, colour < 0.5 ? 0.9 : 0.1));
    EXPECT_EQ(renderer.userColour, colour) << "only the thumb moves the colour";
    // The colour's value is also the thumb's share of the bar, so the drag can start exactly on
    // the thumb.
    drag(along(*sliders().sliderColour, colour), along(*sliders().sliderColour, 0.8));
    EXPECT_NEAR(renderer.userColour, 0.8, 0.01);

    tapAndWait(lifestyleButton(0));
    EXPECT_EQ(preset(), "TESSMAR");

    tapAndWait(cornerButton());
    EXPECT_FALSE(shows("EFFECTS") || shows("/ LIFESTYLES"));
    tapAndWait(lifestyleButton(0));
    wait(2);
    EXPECT_NEAR(renderer.userParticleSize, 1, 1e-9) << "a lifestyle moves the closed sliders too";
    EXPECT_NEAR(renderer.userEffects, 0.5, 0.01);
}

TEST_F(MobileOverlayTest, TheSlidersFitTheStage)
{
    const struct {
        int width, height;
        // At width 600 the length of 560 leaves 20 on either side; at 720 and 1080 it stays at
        // 574. A gap of -10 means that on a low stage the second slider overlaps the first.
        double length, gap;
    } cases[]{{600, 1024, 560, 20}, {1080, 1920, 574, 20}, {720, 480, 574, -10}};
    for (const auto& [width, height, length, gap] : cases) {
        resize(width, height);
        const Slider &first = *sliders().sliderColour, &second = *sliders().sliderEffects;
        EXPECT_EQ(first.width(), length);
        EXPECT_EQ(first.localToGlobal({length / 2, 0}).x, width / 2);
        EXPECT_NEAR(second.y() - first.y() - first.height(), gap, 1);
    }
}

} // namespace
} // namespace glimmora
