#pragma once

#include "runtime/core/Run.h"
#include "runtime/display/Sprite.h"

namespace glimmora {

/// The spinner: hidden at first, centred below its origin, and always on whole pixels. It needs no bundle.
class GenericPreloader : public Sprite, public Singleton<GenericPreloader> {
public:
    GenericPreloader();

    /// Holds the clip. Moving it to y = 0 centres the spinner on the origin.
    const std::shared_ptr<Sprite> container;

    /// How far below the origin the spinner's centre is.
    double offset() const { return container->y(); }
    void setX(double x) override;
    void setY(double y) override;

    /// Tints the spinner at once.
    void updateHighlightColour(Rgb colour);
    void animateIn(double delay = 0);
    void animateOut(double delay = 0);

private:
    std::shared_ptr<Sprite> clip_;
};

} // namespace glimmora
