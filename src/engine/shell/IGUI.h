#pragma once

#include "foundation/view/IDisplayObjectBasic.h"

#include <memory>
#include <string>

namespace glimmora {

class View3D;

/// What the shell requires of a GUI. Delays are in seconds.
///
/// The shell listens on it for NavigationEvent::SECTION_CHANGE and BRING_IN_HEADPHONES, CustomVoxelEvent::READY and
/// ContentEvent::ANIMATED_IN. A GUI that has loading spinners also implements ISpinners.
class IGUI : public IDisplayObjectBasic {
public:
    /// The 3D view, to be kept for snapshots. It is given once, as soon as the GUI is on the stage.
    virtual void setDrawLayer(std::shared_ptr<View3D> view) = 0;
    /// Plays the intro, and sends ANIMATED_IN once when that is in.
    virtual void showIntro(double delay = 0) = 0;
    /// Ends the intro, and sends BRING_IN_HEADPHONES when it has gone.
    virtual void hideIntro(double delay = 0) = 0;
    /// Fades out the black curtain over the 3D view.
    virtual void hideCurtain() = 0;
    virtual void loadSongDatasByLifestyleName(const std::string& key) = 0;
    virtual void showTrackListing(double delay = 0) = 0;
    /// Sends SECTION_CHANGE for the lifestyle of that index before it returns.
    virtual void initialSection(int index) = 0;
};

} // namespace glimmora
