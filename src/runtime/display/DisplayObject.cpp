/*
 * Keeps an object's place in its parent as a matrix, beside the scale and rotation that go with
 * it, and chains these matrices through the parents to convert between coordinate spaces. The
 * scale and rotation setters store a number and rebuild the matrix, while setMatrix goes the other
 * way and derives the numbers. A mask counts the objects that use it.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/display/Stage.h"

namespace glimmora {
namespace {

/// Replaces the first filter of that kind, or adds one.
template <class Kind>
void put(std::vector<Filter>& filters, const Kind& replacement)
{
    for (Filter& filter : filters) {
        if (std::holds_alternative<Kind>(filter)) {
            filter = replacement;
            return;
        }
    }
    filters.emplace_back(replacement);
}

} // namespace

DisplayObject::~DisplayObject()
{
    // Gives up the use of the mask, which may outlive this object and would otherwise go on
    // counting as one.
    setMask(nullptr);
}

void DisplayObject::setPosition(double x, double y)
{
    setX(x);
    setY(y);
}

void DisplayObject::setScaleX(double scale)
{
    scaleX_ = scale;
    compose();
}

void DisplayObject::setScaleY(double scale)
{
    scaleY_ = scale;
    compose();
}

void DisplayObject::setScale(double scale)
{
    scaleX_ = scaleY_ = scale;
    compose();
}

void DisplayObject::setRotation(double degrees)
{
    rotation_ = degrees;
    compose();
}

void DisplayObject::setMatrix(const Matrix& matrix)
{
    matrix_ = matrix;
    scaleX_ = std::hypot(matrix.a, matrix.b);
    // Lengths alone would lose a mirroring, so the determinant's sign goes to the vertical scale:
    // a = -1, d = 1 gives scaleX 1, scaleY -1 and 180 degrees.
    scaleY_ = std::copysign(std::hypot(matrix.c, matrix.d), matrix.a * matrix.d - matrix.b * matrix.c);
    rotation_ = degrees(std::atan2(matrix.b, matrix.a));
}

void DisplayObject::compose()
{
    // The position is stored nowhere else: x() and y() still read the old matrix here, which
    // carries it over.
    matrix_ = Matrix{scaleX_, 0, 0, scaleY_}.rotated(radians(rotation_)).translated(x(), y());
}

void DisplayObject::setWidth(double width)
{
    // An own width of 50 set to 100 gives scale 2, and a mirrored object stays mirrored. Without a
    // width of its own nothing changes, as there is nothing to divide by.
    if (const double own = localBounds().width; own > 0)
        setScaleX(std::copysign(width / own, scaleX_));
}

void DisplayObject::setHeight(double height)
{
    if (const double own = localBounds().height; own > 0)
        setScaleY(std::copysign(height / own, scaleY_));
}

void DisplayObject::setAutoAlpha(double alpha)
{
    alpha_ = alpha;
    visible_ = alpha > 0;
}

GlowFilter DisplayObject::glow() const
{
    for (const Filter& filter : filters_)
        if (const auto* glow = std::get_if<GlowFilter>(&filter))
            return *glow;
    return {};
}

void DisplayObject::setGlow(const GlowFilter& glow)
{
    put(filters_, glow);
}

void DisplayObject::colorize(Rgb colour)
{
    put(filters_, ColorMatrixFilter{ColorMatrix::colorize(colour)});
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask)
{
    // Counting the new mask before releasing the old one keeps the count above zero when the same
    // mask is set again.
    if (mask)
        ++mask->maskUses_;
    if (mask_)
        --mask_->maskUses_;
    mask_ = std::move(mask);
}

Matrix DisplayObject::maskMatrix() const
{
    // Only a parentless mask on an object with a parent borrows that parent's matrix; if both lack
    // one, the mask's own matrix is the whole chain.
    return mask_->parent_ || !parent_ ? mask_->globalMatrix() : mask_->matrix_.then(parent_->globalMatrix());
}

Stage* DisplayObject::stage() const
{
    return Stage::singleton && Stage::singleton->contains(*this) ? Stage::singleton : nullptr;
}

void DisplayObject::removeFromParent()
{
    if (parent_)
        parent_->removeChild(*this);
}

Matrix DisplayObject::globalMatrix() const
{
    return parent_ ? matrix_.then(parent_->globalMatrix()) : matrix_;
}

Point DisplayObject::globalToLocal(Point point) const
{
    // At a scale of 0 there is no inverse, and the point comes back unchanged.
    return globalMatrix().inverse().value_or(Matrix{}).apply(point);
}

Point DisplayObject::mousePosition() const
{
    return globalToLocal(Stage::singleton->pointer);
}

Rect DisplayObject::getBounds(const DisplayObject& space) const
{
    if (&space == this)
        return localBounds();
    return globalMatrix().then(space.globalMatrix().inverse().value_or(Matrix{})).bounds(localBounds());
}

EventDispatcher* DisplayObject::eventParent() const
{
    return parent_;
}

} // namespace glimmora
