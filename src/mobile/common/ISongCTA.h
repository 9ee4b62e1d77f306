#pragma once

#include "foundation/view/IContent.h"
#include "foundation/view/IDisplayObjectBasic.h"

namespace glimmora {

/// The song button, as the screen layer and the music-source player know it. It only shows a tap: whoever wants to
/// act on one listens for MouseEvent::CLICK on its `display()`.
class ISongCTA : public IDisplayObjectBasic {
public:
    virtual void init(const ContentOptions& options = {}) = 0;
    /// Sizes the touch area.
    virtual void resize(int width, int height) = 0;
    /// It takes taps from the one until the other.
    virtual void animateIn(double duration = IContent::DURATION, double delay = 0) = 0;
    virtual void animateOut(double duration = IContent::DURATION, double delay = 0) = 0;
    virtual void destroy() = 0;

    /// The progress on its ring, from 0 to 1.
    virtual void setPercentage(double percentage) = 0;
    /// Shows the pause picture in place of the play picture.
    virtual void setIsPlaying(bool playing) = 0;
};

} // namespace glimmora
