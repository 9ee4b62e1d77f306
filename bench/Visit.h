#pragma once

#include "engine/shell/Main.h"
#include "support/scripted/ScriptedApp.h"

namespace glimmora {

/// The desktop build in a scripted page, drawn in software. It begins on the main screen, with every widget in.
class Visit : public ScriptedApp {
public:
    /// The stage is always 1280 × 720; a density below 1 saves pixels where they do not matter.
    explicit Visit(double density = 1);

    static Main& shell() { return *Main::singleton; }

    /// Holds the quality, from 0 to 1, whatever the frame rate.
    void setQuality(double quality);
    /// Clicks a lifestyle's button.
    void pick(int lifestyle);
    void clickText(std::string_view part);

    /// Draws the next frame, and waits for its picture.
    void frame();
    /// Lets the time go by in a few long frames. Ordinary ones cannot follow.
    void hurry(double seconds);

    /// In a hurry, from the main screen through the eye dots to the face in this photo.
    void makeFace(Bytes photo);
    /// In a hurry, back to the main screen.
    void dropFace();
    /// Has the scripted services forget what they have noted, which would pass for the program's memory.
    void forgetNotes();
};

} // namespace glimmora
