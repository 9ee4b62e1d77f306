/*
 * Lays out widgets and transitions on a plain backdrop and saves each scene as a picture at two
 * densities. A test calls `begin` first, so that the backdrop lies beneath what follows, then adds
 * its copies, lets time pass and saves. The widget scene is timed against `SETTLE`, with delays
 * that bring each column to a different state for the same picture. The transition scene instead
 * starts its rows one frame apart.
 */
#include "toolkit/ToolkitTest.h"
#include "toolkit/buttons/IconButtonCamera.h"
#include "toolkit/buttons/IconButtonMusicNote.h"
#include "toolkit/buttons/IconButtons.h"
#include "toolkit/buttons/SimpleRadioButton.h"
#include "toolkit/buttons/TextIconButtons.h"
#include "toolkit/touch/IconButtonMusicNoteMobile.h"
#include "toolkit/touch/MobileIconButton.h"
#include "toolkit/transitions/Confirmation.h"
#include "toolkit/transitions/NavigationTitle.h"

namespace glimmora {
namespace {

constexpr Rgb BACKDROP = 0x101014;
// `COLUMN` is the distance between left edges, not a width limit, so a widget wider than 230
// reaches into the next column.
constexpr double MARGIN = 24, COLUMN = 230, GAP = 14;

/// Every widget in three columns: at rest, hovered or tapped, and on its way in.
class ToolkitScreens : public ToolkitTest {
protected:
    void begin(int width, int height)
    {
        width_ = width;
        height_ = height;
        stage().add<Shape>()->graphics().fillRect({0, 0, 1.0 * width, 1.0 * height}, BACKDROP);
    }

    /// `caught` is how far into its entry the third copy is when the picture is taken.
    template <class Make>
    void row(Make makeWidget, double caught = 0.45)
    {
        double height = 0;
        for (int column = 0; column < 3; ++column) {
            const auto widget = stage().addChild(makeWidget());
            widget->setPosition(MARGIN + column * COLUMN, top_);
            // The first two copies enter at once. The third waits: with `caught` at 0.45 it starts
            // after 2 - 0.45 = 1.55 seconds.
            widget->animateIn(column < 2 ? 0 : SETTLE - caught);
            height = widget->localBounds().height;
            // The second copy has a second to finish its entry before it is excited, which leaves
            // about another second for the reaction to show.
            if (column == 1)
                delayedCall(SETTLE / 2, widget.get(), [object = widget.get()] { excite(*object); });
        }
        // Rows stack by the height of the last copy, rounded up so that each row starts on a whole
        // logical pixel.
        top_ += std::ceil(height) + GAP;
    }

    template <class Widget, class... Args>
    void rowOf(double caught = 0.45, Args... args)
    {
        // The arguments are captured by reference, which holds because `row` calls the maker
        // before it returns. They are not moved, as three copies are made from them.
        row([&] { return make<Widget>(args...); }, caught);
    }

    void save(const std::string& name, double density)
    {
        // Every density but 1 gets the same suffix, so one name can hold only two pictures.
        resize(width_, height_, density);
        saveScreen(name + (density == 1 ? "" : "@2x"));
    }

    // In seconds. It must exceed the longest `caught` in use, 0.55, or the third copy's delay
    // would turn negative.
    static constexpr double SETTLE = 2;

private:
    static void excite(DisplayObject& widget)
    {
        widget.emit(MouseEvent::ROLL_OVER);
        if (auto* icon = dynamic_cast<PixelIcon*>(&widget))
            icon->onOver();
        // The glow is asked for at 1 + 0.9 = 1.9 seconds, so that the picture catches it soon
        // after its start.
        if (auto* button = dynamic_cast<NavigationBtn*>(&widget))
            delayedCall(SETTLE / 2 - 0.1, button, &NavigationBtn::showGlow);
    }

    int width_ = 0;
    int height_ = 0;
    double top_ = MARGIN;
};

template <class Button>
std::shared_ptr<Button> playButton(bool playing, double percentage)
{
    auto button = make<Button>();
    button->setIsPlaying(playing);
    button->setPercentage(percentage);
    return button;
}

TEST_F(ToolkitScreens, Widgets)
{
    begin(720, 880);
    rowOf<CrossAnimation>(0.2);
    rowOf<TrackThumbAnimation>(0.2);
    rowOf<RestartButton>();
    rowOf<ContinueButton>();
    rowOf<SeeMoreModelsButton>();
    // The maker runs once per column, so each copy owns a separate icon and label.
    row([] { return make<TextIconButton>(make<IconButtonRestart>(), makeLabel("RESTART")); });
    row([] { return make<TextIconButton>(make<IconButtonFacebook>(), makeLabel("POST")); }, 0.15);
    for (const bool on : {false, true})
        row([on] {
            auto button = make<FullScreenButton>();
            button->setIsFullScreen(on);
            return button;
        });
    row([] { return make<SimpleRadioButton>(makeLabel("USE WEBCAM")); }, 0.15);
    rowOf<IconButtonCamera>(0.55);
    row([] { return playButton<IconButtonMusicNote>(false, 0); });
    row([] { return playButton<IconButtonMusicNote>(true, 0.6); });
    row([] { return playButton<IconButtonMusicNoteMobile>(false, 0.25); });
    row([] { return playButton<IconButtonMusicNoteMobile>(true, 0.85); });
    rowOf<MobileIconButton>(0.15, Assets::get("_MobileVisuSettings"));
    rowOf<Confirmation>(0.15, "SNAPSHOT SAVED");
    row([] { return make<NavigationTitle>(Assets::get("_NavArvelloTitle").create()); }, 0.26);

    wait(SETTLE - 2 / FrameClock::FRAME_RATE);
    save("toolkit-widgets", 1);
    save("toolkit-widgets", 2);
}

/// Each row is one frame further than the one above: a plain entry, a glitch in and a glitch out.
TEST_F(ToolkitScreens, Transitions)
{
    constexpr int ROWS = 14, FIRST_FRAME = 6;
    constexpr double ROW = 60;
    begin(800, 880);
    // The bottom row starts first and gets 14 steps in this loop, while the top row starts last
    // and gets one.
    for (int row = ROWS - 1; row >= 0; --row) {
        const auto place = [&](int column, std::shared_ptr<DisplacementEffect> effect) {
            stage().addChild(effect)->setPosition(MARGIN + column * (COLUMN + 50), MARGIN + row * ROW);
            return effect;
        };
        place(0, make<DisplacementEffect>(Assets::get("_MobileTarvexLogo").create()))->animateIn();
        place(1, make<DisplacementGlitchEffect>(Assets::get("_NavArvelloTitle").create()))->animateIn();
        const auto leaving = place(2, make<DisplacementGlitchEffect>(Assets::get("_NavKindroTitle").create()));
        // An entry without delay or duration shows the art in full, so the exit starts from there.
        leaving->animateIn(0, 0);
        leaving->animateOut();
        step();
    }
    // Four more steps for every row: 5 in all for the top one and 18 for the bottom one.
    step(FIRST_FRAME - 2);
    save("toolkit-transitions", 1);
    save("toolkit-transitions", 2);
}

} // namespace
} // namespace glimmora
