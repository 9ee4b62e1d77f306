#pragma once

#include "toolkit/common/ProgressRing.h"
#include "toolkit/touch/NavigationBtn.h"

namespace glimmora {

/// The phone's play button: a play or a pause picture in a ring that shows the progress. It starts hidden.
class IconButtonMusicNoteMobile : public NavigationBtn {
public:
    /// What one such button differs in from another.
    struct Style {
        ProgressRing::Size ring;
        Rgb colour;
        std::string_view playPicture;
        std::string_view pausePicture;
        Point playNudge = {}; ///< a triangle looks centred only a little right of the middle
    };

    IconButtonMusicNoteMobile();
    explicit IconButtonMusicNoteMobile(const Style& style);

    bool isPlaying() const { return isPlaying_; }
    /// Cross-fades the pictures if the button is shown. It may be called in every frame.
    void setIsPlaying(bool playing);
    double percentage() const { return ring_.percentage(); }
    virtual void setPercentage(double percentage) { ring_.setPercentage(percentage); }

    /// The ring fades in, and then the picture.
    void animateIn(double delay = 0);
    /// The picture stays shown within the hidden button.
    void animateOut(double delay = 0);
    /// Tints the pictures in the highlight colour, or takes that tint away.
    void showOverState();
    void showOutState();
    void updateHighlightColour(Rgb colour);

protected:
    void setUp() override { init(); }
    virtual void init() { initParticleAnim(); }
    /// Adds the two pictures, hidden.
    virtual void initParticleAnim();

    std::shared_ptr<Sprite> container_;
    ProgressRing ring_;
    std::shared_ptr<Sprite> playIcon_;
    std::shared_ptr<Sprite> pauseIcon_;

private:
    Sprite& iconFor(bool playing) const { return playing ? *pauseIcon_ : *playIcon_; }

    Style style_;
    bool isPlaying_ = false;
    bool isAnimatedIn_ = false;
    std::optional<bool> switchedTo_; ///< where the last cross-fade since animateIn led
    Rgb highlightColour_ = BLACK;
};

} // namespace glimmora
