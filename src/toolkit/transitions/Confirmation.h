#pragma once

#include "runtime/display/Sprite.h"

namespace glimmora {

/// A short message on a half-transparent box. It reports the end of each fade with a ContentEvent.
class Confirmation : public Sprite {
public:
    explicit Confirmation(const std::string& text);

    void animateIn(double delay = 0);
    void animateOut(double delay = 0);

protected:
    virtual void animatedIn();
    virtual void animatedOut();

    std::shared_ptr<Sprite> container_;
};

} // namespace glimmora
