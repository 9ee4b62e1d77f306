#pragma once

#include "platform/Surface.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Filters.h"

#include <string>

namespace glimmora {

class Painter;
class Sprite;
class Stage;

/// Something that can be put on the stage. Make one with make<T>() or Sprite::add<T>(); its parent then owns it.
class DisplayObject : public EventDispatcher {
public:
    ~DisplayObject() override;

    std::string name;

    // Its place in the parent: scaled, then turned, then moved.
    double x() const { return matrix_.tx; }
    double y() const { return matrix_.ty; }
    Point position() const { return {x(), y()}; }
    virtual void setX(double x) { matrix_.tx = x; }
    virtual void setY(double y) { matrix_.ty = y; }
    void setPosition(double x, double y);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScale(double scale);
    /// In degrees, clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    const Matrix& matrix() const { return matrix_; }
    /// Takes the place of all of the above, without going through setX and setY.
    void setMatrix(const Matrix& matrix);

    /// Its size in the parent's units, hidden children included. Setting one scales the object.
    virtual double width() const { return matrix_.bounds(localBounds()).width; }
    virtual double height() const { return matrix_.bounds(localBounds()).height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// An invisible object takes no pointer input; one at alpha 0 still does.
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { alpha_ = alpha; }
    /// Sets the alpha, and makes the object invisible at 0 and visible otherwise: what a fade does.
    void setAutoAlpha(double alpha);

    /// Applied after the filters and before the alpha.
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& transform) { colorTransform_ = transform; }
    const std::vector<Filter>& filters() const { return filters_; }
    void setFilters(std::vector<Filter> filters) { filters_ = std::move(filters); }
    /// The object's one glow among its filters; without one, a glow of alpha 0.
    GlowFilter glow() const;
    void setGlow(const GlowFilter& glow);
    /// Shows the object's brightness in one colour, through its one colour-matrix filter.
    void colorize(Rgb colour);

    /// The object shows, and takes the pointer, only where the mask is; the mask's alpha softens its edge.
    /// A mask is not drawn itself. It may be anywhere in the display list; without a parent it counts as a sibling.
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    bool isMask() const { return maskUses_ > 0; }
    /// From the mask's coordinates to the stage's. There must be a mask.
    Matrix maskMatrix() const;

    Sprite* parent() const { return parent_; }
    /// None while the object is not on the stage.
    Stage* stage() const;
    void removeFromParent();

    /// From its own coordinates to the stage's.
    Matrix globalMatrix() const;
    Point localToGlobal(Point point) const { return globalMatrix().apply(point); }
    Point globalToLocal(Point point) const;
    /// The pointer, in its own coordinates.
    Point mousePosition() const;
    /// The rectangle round it in another object's coordinates. Filters and masks do not count.
    Rect getBounds(const DisplayObject& space) const;
    Rect getRect(const DisplayObject& space) const { return getBounds(space); }

    // What a kind of display object supplies, all in its own coordinates.
    virtual Rect localBounds() const = 0;
    /// Whether its own content, without that of any children, lies under the point.
    virtual bool covers(Point point) const { return localBounds().contains(point); }
    /// Draws its own content, without that of any children.
    virtual void paint(Painter& painter) const = 0;
    /// Whether it can be the target of pointer events. What cannot counts as part of its parent.
    virtual bool takesPointer() const { return false; }
    virtual Cursor cursor() const { return Cursor::Arrow; }
    virtual const Sprite* asSprite() const { return nullptr; }

protected:
    EventDispatcher* eventParent() const override;

private:
    friend class Sprite;

    void compose();

    Matrix matrix_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool announced_ = false; ///< ADDED_TO_STAGE was the last of the two stage events that it sent
    int maskUses_ = 0;
    ColorTransform colorTransform_;
    std::vector<Filter> filters_;
    std::shared_ptr<DisplayObject> mask_;
    Sprite* parent_ = nullptr;
};

} // namespace glimmora
