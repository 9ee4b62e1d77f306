/*
 * Checks the buttons as a user meets them: entering and leaving, pointer and taps, glow, icon
 * switches and the progress ring. Many tests act in the middle of a fade, since overlapping
 * animations are where a button can end in a wrong state. Times are given in seconds or counted in
 * frames, of which 6 make 0.1 seconds here. Tests of the radio button run for both builds, because
 * a hover acts differently there.
 */
#include "toolkit/ToolkitTest.h"
#include "toolkit/buttons/IconButtonCamera.h"
#include "toolkit/buttons/IconButtonMusicNote.h"
#include "toolkit/buttons/SimpleRadioButton.h"
#include "toolkit/buttons/TextIconButtons.h"
#include "toolkit/touch/IconButtonMusicNoteMobile.h"
#include "toolkit/touch/MobileIconButton.h"

namespace glimmora {
namespace {

using ButtonTest = ToolkitTest;
using RadioButtonTest = EitherBuildTest;

// Time 20 is the end of the particles' flight and 0 its scattered start. Only the root particle is
// asked, and a landed icon that is not shown does not count.
bool assembled(const PixelIcon& icon)
{
    return isShown(icon) && icon.effect().outIconController->rootParticle->renderTime() == 20;
}

// Needs a button that has at least one child, since the first child is taken unchecked.
DisplayObject& containerOf(const Sprite& button)
{
    return *button.children().front();
}

TEST_F(ButtonTest, TextButtonTakesThePointerOnlyWhileItIsIn)
{
    const auto button = stage().add<RestartButton>();
    EventLog log(*button, IN, OUT, MouseEvent::CLICK);
    button->animateIn(0.2);
    wait(0.4);
    click(button);
    // The entry starts after 0.2 seconds and takes 0.3. At 0.4 there is 0.1 left, which is 6
    // frames. The click just before came too early and is not counted.
    EXPECT_EQ(framesUntil(log, IN), 6);
    click(button);
    wait(1);
    EXPECT_EQ(button->label()->colorTransform(), ColorTransform::tint(WHITE));
    EXPECT_EQ(containerOf(*button).glow().alpha, 0.3);
    EXPECT_TRUE(find<PixelIcon>()->effect().isOver);
    EXPECT_EQ(machine.mixer().timesPlayed(Assets::get("song_2.aif").content()), 1);

    button->animateOut();
    click(button);
    EXPECT_EQ(framesUntil(log, OUT), 18);
    // Of the three clicks, only the one between IN and OUT counts.
    EXPECT_EQ(log.count(MouseEvent::CLICK), 1);
    EXPECT_FALSE(findText("BACK"));
}

TEST_F(ButtonTest, AnOvertakenEntryStillReportsButLeavesNoUnseenButton)
{
    const auto button = stage().add<ContinueButton>();
    EventLog log(*button, IN, OUT);
    button->animateIn();
    wait(0.1);
    button->animateOut();
    // The entry would end at 0.3 seconds, 12 frames from here, and the exit that began at 0.1 ends
    // at 0.4, another 6 frames on. IN still switches the mouse on, so OUT has to come later and
    // switch it off again.
    EXPECT_EQ(framesUntil(log, IN), 12);
    EXPECT_TRUE(button->mouseEnabled);
    EXPECT_EQ(framesUntil(log, OUT), 6);
    EXPECT_FALSE(button->mouseEnabled);
}

TEST_F(ButtonTest, FullScreenButtonSwitchesIconAndText)
{
    const auto button = stage().add<FullScreenButton>();
    button->animateIn();
    // The state goes there and back, so both icons are seen assembling as well as leaving.
    for (const bool fullScreen : {false, true, false}) {
        button->setIsFullScreen(fullScreen);
        wait(1);
        EXPECT_TRUE(findText(fullScreen ? "EXIT FULL SCREEN" : "GO FULL SCREEN"));
        EXPECT_EQ(assembled(*find<FullScreenOnAnimation>()), fullScreen);
        EXPECT_EQ(assembled(*find<FullScreenOffAnimation>()), !fullScreen);
    }
}

TEST_F(ButtonTest, FullScreenIconsStayAssembledWhileHiddenAndASwitchThenWaitsForTheEntry)
{
    // Unlike assembled(), this ignores whether the icon is shown, because the whole container is
    // hidden when it is asked.
    const auto landed = [](const PixelIcon& icon) {
        return icon.effect().outIconController->rootParticle->renderTime() == 20;
    };
    const auto button = stage().add<IconButtonFullScreen>();
    const auto windowed = find<FullScreenOffAnimation>();
    const auto full = find<FullScreenOnAnimation>();
    button->animateIn();
    wait(1);
    button->animateOut();
    // While the button is hidden, the new state is only kept: the old icon stays landed and the
    // new one does not fly until the next entry.
    button->setIsFullScreen(true);
    wait(1);
    EXPECT_FALSE(isShown(containerOf(*button)));
    EXPECT_TRUE(landed(*windowed));
    EXPECT_FALSE(landed(*full));

    // Only the icon of the present state is sent in; the other keeps its pixels and its alpha.
    button->animateIn();
    wait(1);
    EXPECT_TRUE(assembled(*full));
    EXPECT_TRUE(assembled(*windowed));
}

TEST_F(ButtonTest, CameraStaysPressedUntilItHasFadedOut)
{
    const auto camera = stage().add<IconButtonCamera>();
    EXPECT_EQ(find<PixelIcon>()->position(), (Point{7, 9}));
    camera->animateIn();
    camera->showCaptureAnim();
    wait(1);
    camera->animateOut();
    wait(0.25);
    // The exit fade is still running after 0.25 seconds, so the camera keeps its pressed size of
    // 92 percent. By 0.35 it is back at its full 37.
    EXPECT_NEAR(camera->width(), 37 * 0.92, 1e-6);
    wait(0.1);
    EXPECT_EQ(camera->width(), 37);
    EXPECT_FALSE(find<PixelIcon>()->effect().isOver);
}

TEST_F(ButtonTest, MusicNoteFollowsAStateThatIsSetInEveryFrame)
{
    const auto button = stage().add<IconButtonMusicNote>();
    const auto note = find<MusicNoteAnimation>();
    const auto pause = find<MusicPauseAnimation>();
    button->setIsPlaying(true);
    button->animateIn();
    wait(1);
    EXPECT_TRUE(assembled(*pause));
    EXPECT_FALSE(assembled(*note));

    // A switch that began anew with each call would never finish. Setting the same state for 30
    // frames must still leave the note assembled.
    for (int frame = 0; frame < 30; ++frame, step())
        button->setIsPlaying(false);
    EXPECT_TRUE(assembled(*note));
    EXPECT_FALSE(pause->visible());

    button->animateOut();
    wait(1);
    button->animateIn();
    // Two frames are too few for a flight, so the note must have kept its pixels in place while
    // the button was hidden.
    step(2);
    EXPECT_TRUE(assembled(*note));
}

TEST_F(ButtonTest, ThePieCoversItsSectorAndNoMore)
{
    Sprite container;
    ProgressRing ring(container, {30, 20, 30}, WHITE);
    // Each share is paired with the number of twelfths it covers, as on a clock face: a quarter is
    // 3 hours. 1.7 is cut to the full 12, while a negative share and NAN cover nothing.
    const std::pair<double, int> cases[] = {{0.25, 3}, {1.0 / 3, 4}, {0.5, 6}, {1.7, 12}, {-0.2, 0}, {NAN, 0}};
    for (const auto& [percentage, hours] : cases) {
        ring.setPercentage(percentage);
        for (int hour = 0; hour < 12; ++hour) {
            // The point lies in the middle of its hour, just inside the radius of 30. Hour 0 is
            // tested 15 degrees past the top, clear of the sector's edges.
            const Point onRim = Matrix{}.rotated((hour + 0.5) * PI / 6).apply({0, -29.9});
            EXPECT_EQ(ring.circleMask->covers(onRim), hour < hours) << percentage << " at " << hour;
        }
        EXPECT_EQ(container.width(), 60);
    }
}

TEST_P(RadioButtonTest, AHoverStopsItsFadeOnTheDesktopOnly)
{
    const auto radio = stage().add<SimpleRadioButton>(makeLabel("WEBCAM"));
    radio->animateIn();
    wait(0.15);
    moveTo(radio);
    wait(1);
    // The pointer arrives after 0.15 seconds, halfway through the fade. On the desktop the alpha
    // stays at 0.5, in the other build it goes on to 1.
    EXPECT_NEAR(containerOf(*radio).alpha(), desktop() ? 0.5 : 1, 1e-6);
}

TEST_P(RadioButtonTest, StaysLitWhileSelectedAndLingersOnTheWayOut)
{
    const auto radio = stage().add<SimpleRadioButton>(makeLabel("WEBCAM"));
    radio->animateIn();
    wait(1);
    for (const bool selected : {true, false}) {
        radio->setSelected(selected);
        // Leaving the pointer's state must not put out the glow of a selected button.
        radio->showOutState();
        wait(1);
        EXPECT_EQ(containerOf(*radio).glow().alpha, selected ? 0.3 : 0);
    }
    radio->animateOut();
    wait(0.3);
    // The way out first lingers: at 0.3 seconds the button is still opaque, and by 0.6 it is gone.
    EXPECT_NEAR(containerOf(*radio).alpha(), 1, 1e-6);
    wait(0.3);
    EXPECT_FALSE(containerOf(*radio).visible());
}

INSTANTIATE_TEST_SUITE_P(Builds, RadioButtonTest, BOTH_BUILDS);

TEST_F(ButtonTest, ATapFlashesAShownButton)
{
    const auto button = stage().add<MobileIconButton>(Assets::get("_MobileVisuSettings"));
    // A tap before the entry has no effect on the glow.
    tap(button);
    EXPECT_EQ(button->glow().alpha, 0);
    button->animateIn();
    wait(0.1);
    // This tap falls into the entry. The flash has to rise and fade without keeping the button
    // from reaching its full alpha.
    tap(button);
    wait(0.2);
    EXPECT_NEAR(button->glow().alpha, 1, 1e-6);
    wait(0.5);
    EXPECT_EQ(button->glow().alpha, 0);
    EXPECT_EQ(button->alpha(), 1);
}

TEST_F(ButtonTest, PhonePlayButtonShowsOnePictureWhenSwitchedDuringItsEntry)
{
    Tweener::singleton->defaultOverwrite = Overwrite::Auto;
    const auto button = stage().add<IconButtonMusicNoteMobile>();
    const auto& parts = containerOf(*button).asSprite()->children();
    button->animateIn();
    wait(0.1);
    // The switch comes 0.1 seconds into the entry, so the animations of both overlap on the same
    // pictures.
    button->setIsPlaying(true);
    wait(1);
    // The last two children are the two pictures, and the playing state shows the last one.
    EXPECT_TRUE(isShown(*parts.back()));
    EXPECT_FALSE(isShown(*parts[parts.size() - 2]));
}

} // namespace
} // namespace glimmora
