#pragma once

#include "runtime/display/Sprite.h"

namespace glimmora {

/// A large text in the middle of the stage. It starts hidden, and reports the end of each fade with a ContentEvent.
class ConfirmationMobile : public Sprite {
public:
    explicit ConfirmationMobile(const std::string& text);

    /// A newer fade also calls off one that is still waiting.
    void animateIn(double delay = 0);
    void animateOut(double delay = 0);
    /// Shrinks the text if it is too wide for that stage, and centres it.
    void resize(int width, int height);

private:
    std::shared_ptr<Sprite> container_;
};

} // namespace glimmora
