#pragma once

#include "capture/alignment/Handle.h"
#include "runtime/picture/Picture.h"

namespace glimmora {

/// The face template with its two eye dots; the template's image follows them. Its coordinates are the template's.
class Stencil : public Sprite {
public:
    static constexpr Point LEFT_EYE{105, 189}, RIGHT_EYE{211, 189};

    /// `picture` is what is being aligned; the dots are placed by hand, so it is not looked at.
    explicit Stencil(const std::shared_ptr<const Picture>& picture, double touchRadius = 0);

    /// The template's rectangle, which is also that of the finished face.
    static Rect frame();

    /// For the view that hosts the stencil to be masked by.
    const std::shared_ptr<Sprite>& masker() const { return masker_; }
    const std::shared_ptr<Sprite>& stencilImage() const { return stencilImage_; }
    const std::shared_ptr<Handle>& handleEyeLeft() const { return handleEyeLeft_; }
    const std::shared_ptr<Handle>& handleEyeRight() const { return handleEyeRight_; }

    /// The move, turn and scale that take the template's eye points to the dots. It always has an inverse.
    Matrix eyeTransform() const;

protected:
    std::shared_ptr<Sprite> masker_;
    std::shared_ptr<Sprite> stencilImage_;
    std::shared_ptr<Handle> handleEyeLeft_;
    std::shared_ptr<Handle> handleEyeRight_;
    std::shared_ptr<Shape> eyeBar_;

private:
    void update();

    std::vector<Point> eyeBarEnds_;
};

} // namespace glimmora
