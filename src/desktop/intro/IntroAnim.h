#pragma once

#include "runtime/display/Sprite.h"

namespace glimmora {

/// The product's title and then a quote, each fading in and out about the origin.
/// It sends ContentEvent::ANIMATED_IN when the title is in, and ANIMATED_OUT when the quote has gone.
class IntroAnim : public Sprite {
public:
    IntroAnim();

    void animateIn(double delay = 0);
    /// Cuts the quote short. Before the quote is in, the intro runs on to its own end.
    void animateOut(double delay = 0);

private:
    void holdTitle();
    void showQuote();
    void holdQuote();
    void animatedOut();

    std::shared_ptr<DisplayObject> title_;
    std::shared_ptr<DisplayObject> quote_;
    bool atTheEnd_ = false;
};

} // namespace glimmora
