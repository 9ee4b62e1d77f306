#pragma once

#include "audio/MusicPlayer.h"
#include "desktop/MainDesktop.h"
#include "desktop/gui/GUI.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace glimmora {

class NavigationButton;

/// The whole desktop build, with the real assets. Nothing is drawn until a test asks for the screen.
class DesktopTest : public AppTest {
protected:
    using Configure = std::function<void(GlobalSettings&)>;

    /// Starts the program, with a configuration that `configure` may change, and goes on to the start of the intro.
    void launch(const Configure& configure = {});
    /// Goes on to the frame in which the intro has gone.
    void finishIntro();
    /// Both, and on until the face is lit, its song plays and every widget is in.
    void reachMainScreen(const Configure& configure = {});

    /// Saves build/screens/desktop-<name>.png with the face faded in, and then stops drawing again.
    Picture shoot(const std::string& name);

    /// Clicks a lifestyle's button.
    void pick(int index);
    /// Clicks the shown text that contains `part`.
    void clickText(std::string_view part);
    /// Opens the capture menu and clicks one of its choices.
    void choose(std::string_view choice);
    /// From the main screen through a photo and the eye dots, until the widgets are in round the user's face.
    void makeFace();
    /// From there through snapshot mode, until the share panel takes clicks.
    void openSharePanel();

    /// Sends the page views to a scripted server. Call it before the launch.
    void useAnalytics();
    /// How many page views of that action have been sent.
    int pageViews(std::string_view action);

    static Main& shell() { return *Main::singleton; }
    static GUI& gui() { return *GUI::singleton; }
    static GUILayer& layer() { return *find<GUILayer>(); }
    static MusicPlayer& music() { return *MusicPlayer::singleton; }
    static NavigationButton& button(int index);
    /// The address of the current song, and the name of the current preset.
    static std::string song();
    static std::string preset();
    static bool shows(std::string_view text) { return findText(text) != nullptr; }
};

} // namespace glimmora
