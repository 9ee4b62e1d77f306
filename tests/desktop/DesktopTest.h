#pragma once

#include "desktop/MainDesktop.h"
#include "support/BuildTest.h"

namespace glimmora {

class NavigationButton;

/// The whole desktop build, with the real assets.
class DesktopTest : public BuildTest {
protected:
    using Configure = std::function<void(GlobalSettings&)>;

    /// Starts the program, with a configuration that `configure` may change, and goes on to the start of the intro.
    void launch(const Configure& configure = {});
    /// Goes on to the frame in which the intro has gone.
    void finishIntro();
    /// Both, and on until the face is lit, its song plays and every widget is in.
    void reachMainScreen(const Configure& configure = {});

    /// Saves build/screens/desktop-<name>.png with the face faded in, and then stops drawing again.
    Picture shoot(const std::string& name) { return saveLitScreen("desktop-" + name); }

    /// Clicks a lifestyle's button.
    void pick(int index);
    /// Opens the capture menu and clicks one of its choices.
    void choose(std::string_view choice);
    /// From the main screen through a photo and the eye dots, until the widgets are in round the user's face.
    void makeFace();
    /// From there through snapshot mode, until the share panel takes clicks.
    void openSharePanel();

    static GUILayer& layer() { return *find<GUILayer>(); }
    static NavigationButton& button(int index);
    /// The address of the current song.
    static std::string song();
};

} // namespace glimmora
