#pragma once

#include "runtime/picture/Picture.h"
#include "toolkit/pixels/IDrawer.h"

namespace glimmora {

/// Paints a particle as the one nearest pixel of a picture, replacing what was there.
class PixelDrawer : public IDrawer {
public:
    explicit PixelDrawer(std::shared_ptr<Picture> bitmap) : bitmap_(std::move(bitmap)) {}

    Particle* particle() const { return particle_; }
    void setParticle(Particle* particle) override { particle_ = particle; }
    void drawXY(double x, double y) override;
    double alpha() const { return alpha_; }
    void setAlpha(double alpha) override;
    Rgb colour() const override { return colour_; }
    void setColour(Rgb colour) override;

private:
    void combineColour();

    std::shared_ptr<Picture> bitmap_;
    Particle* particle_ = nullptr;
    double alpha_ = 1;
    Rgb colour_ = BLACK;
    std::uint32_t combined_ = Picture::OPAQUE;
};

} // namespace glimmora
