/*
 * Makes sprites from packed pictures. create takes the shared picture, places its corner so that
 * the registration point falls on the origin, and wraps it in a plain sprite or, when the
 * placement has a spin, in one that turns it in every frame.
 */
#include "engine/assets/Symbol.h"

#include "runtime/core/FrameClock.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Bitmap.h"

#include <stdexcept>

namespace glimmora {
namespace {

/// Round art that turns about its registration point for as long as it exists.
class SpinningArt : public Sprite {
public:
    SpinningArt(std::shared_ptr<Bitmap> art, const Rect& bounds, double turnsPerSecond)
        : art_(addChild(std::move(art))), bounds_(bounds), turnsPerSecond_(turnsPerSecond)
    {
        everyFrame(this, &SpinningArt::turn);
    }

    /// The corners of the turning picture are empty, so a layout need not see them swing out.
    Rect localBounds() const override { return bounds_; }

private:
    void turn()
    {
        // Taken from the clock rather than added up per frame, so uneven frames cause no drift. At
        // 0.5 turns a second, 1 second gives PI, half a turn.
        const double angle = 2 * PI * turnsPerSecond_ * frameClock().seconds();
        // The art is moved to its corner first and turned second, or it would spin about that
        // corner.
        art_->setMatrix(Matrix{}.translated(bounds_.x, bounds_.y).rotated(angle));
    }

    std::shared_ptr<Bitmap> art_;
    Rect bounds_;
    double turnsPerSecond_;
};

} // namespace

Symbol::Symbol(std::string name, bundle_format::Kind kind, const bundle_format::Placement& placement, Bytes content)
    : name_(std::move(name)), kind_(kind), placement_(placement), content_(std::make_shared<Bytes>(std::move(content)))
{
}

std::shared_ptr<Sprite> Symbol::create() const
{
    auto art = make<Bitmap>(picture(), density());
    art->setPosition(placement_.left, placement_.top);
    if (placement_.spin != 0)
        return make<SpinningArt>(art, bounds(), placement_.spin);

    auto sprite = make<Sprite>();
    sprite->addChild(art);
    return sprite;
}

Rect Symbol::bounds() const
{
    return {placement_.left, placement_.top, placement_.width, placement_.height};
}

const std::shared_ptr<const Picture>& Symbol::picture() const
{
    // A decode that yields no picture is not remembered: picture_ stays null, and the next call
    // tries again.
    if (!picture_ && kind_ == bundle_format::Kind::Picture)
        picture_ = Picture::decode(bytes());
    if (!picture_)
        throw std::runtime_error("The symbol " + name_ + " is not a picture that can be read");
    return picture_;
}

double Symbol::density() const
{
    // A picture 200 pixels wide with a logical width of 100 gives 2. For data, whose width may be
    // 0, picture() throws before the division.
    return picture()->width() / bounds().width;
}

} // namespace glimmora
