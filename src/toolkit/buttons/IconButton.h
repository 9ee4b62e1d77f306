#pragma once

#include "toolkit/buttons/ButtonBase.h"
#include "toolkit/common/Look.h"
#include "toolkit/pixels/PixelIcon.h"

namespace glimmora {

/// A small ring round a pixel icon. It starts hidden, but takes the pointer even then.
class IconButton : public ButtonBase {
public:
    /// The ring fades in, and then the icon assembles.
    virtual void animateIn(double delay = 0);
    /// The icon scatters while the ring fades out.
    virtual void animateOut(double delay = 0);
    virtual void showOverState();
    virtual void showOutState();
    virtual void updateHighlightColour(Rgb colour);
    /// Stops the icon for good.
    virtual void destroy();

    /// The ring's size, and 0 without one.
    double width() const override { return outerCircle_ ? outerCircle_->width() : 0; }
    double height() const override { return outerCircle_ ? outerCircle_->height() : 0; }

protected:
    void setUp() override { init(); }
    /// Fills the container.
    virtual void init();
    virtual void initParticleAnim() {}
    void onOver() override { showOverState(); }
    void onOut() override { showOutState(); }

    /// Builds a ring, the icon in it and the hit rectangle.
    void buildRing(double radius, Rgb colour);

    /// Adds an icon in the middle of the ring.
    template <class Icon>
    std::shared_ptr<PixelIcon> addIcon(Point nudge = {})
    {
        auto icon = container_->add<Icon>();
        centreIn(*icon, width(), height(), nudge);
        return icon;
    }

    std::shared_ptr<Shape> outerCircle_;
    std::shared_ptr<Shape> innerCircle_;
    std::shared_ptr<Sprite> container_ = addHiddenContainer(*this);
    std::shared_ptr<PixelIcon> particleAnim_; ///< may be none
};

} // namespace glimmora
