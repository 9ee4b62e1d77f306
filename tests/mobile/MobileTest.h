#pragma once

#include "mobile/gui/GUILayerMobile.h"
#include "support/BuildTest.h"

namespace glimmora {

/// The whole mobile build with the real assets, on a touch screen of 640 × 960 unless a test sets another first.
class MobileTest : public BuildTest {
protected:
    MobileTest() { usePhone(); }

    /// Starts the program, which then shows its splash.
    void launch();
    // Each of these starts the program and goes on from the one before it.
    /// The intro has gone, and the chooser of music sources is on show.
    void reachChooser();
    /// A song of the user's own plays, and the side menu is open.
    void reachMenu();
    /// The second lifestyle is in, under the overlay. No hide is pending.
    void reachVisualiser();

    /// From the chooser, through the file dialog and the track list.
    void pickOwnSong();
    /// Taps a button of the overlay, or a text of the side menu, and waits until what follows is in.
    void tapAndWait(Place place);
    void choose(std::string_view menuText);
    /// From the open side menu through a photo and the eye dots, until the user's face is in.
    void makeFace();
    /// Gives the build a social network that accepts every post. Call it before the launch.
    void useSocialNetwork();

    static GUILayerMobile& layer() { return *find<GUILayerMobile>(); }
    static Place settingsButton() { return {188, 58}; }
    /// Where the menu button is, and the button that closes whatever covers it.
    static Place cornerButton() { return {59, 58}; }
    static Place lifestyleButton(std::size_t index);
    /// A place where the overlay has nothing.
    static Place sky() { return {320, 200}; }
};

} // namespace glimmora
