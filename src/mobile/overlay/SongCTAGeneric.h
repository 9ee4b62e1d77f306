#pragma once

#include "foundation/view/ContentBase.h"
#include "mobile/common/ISongCTA.h"

namespace glimmora {

class IconButtonMusicNoteMobile;

/// The round play button in the visualiser's corner, which brings the music-source player back.
class SongCTAGeneric : public ContentBase, public ISongCTA {
public:
    /// Builds it, hidden. This one never has a label, whatever the option "useLabel" says.
    void init(const ContentOptions& options = {}) override;
    void resize(int width, int height) override;
    /// Both fade at the round button's own pace. ANIMATED_OUT follows a fixed time after the call.
    void animateIn(double duration = DURATION, double delay = 0) override;
    void animateOut(double duration = DURATION, double delay = 0) override;
    void destroy() override {}

    void setPercentage(double percentage) override;
    void setIsPlaying(bool playing) override;

private:
    void takeTaps(bool take) { mouseEnabled = mouseChildren = take; }
    void onTap();

    std::shared_ptr<IconButtonMusicNoteMobile> button_;
    std::shared_ptr<Shape> touchArea_;
};

} // namespace glimmora
