#pragma once

#include "foundation/view/ContentBase.h"

namespace glimmora {

/// The splash picture once more, with the version in its corner. It starts hidden.
class IntroMobile : public ContentBase {
public:
    IntroMobile();

    void resize(int width, int height) override;
    /// Shows it, and reports ANIMATED_IN, at once: it takes the place of a picture that is there already.
    void animateIn(double duration = DURATION, double delay = 0) override;
    /// Sends COMPLETE at once, slides off to the left after the delay, and then reports ANIMATED_OUT.
    void animateOut(double duration = DURATION, double delay = 0) override;

private:
    void animatedOut() override;

    const std::shared_ptr<Sprite> picture_ = add<Sprite>();
};

} // namespace glimmora
