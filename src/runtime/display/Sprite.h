#pragma once

#include "runtime/display/Shape.h"

namespace glimmora {

/// A container of display objects over a drawing of its own. It owns its children; the last one is on top.
class Sprite : public Shape {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    ~Sprite() override;

    /// Whether the sprite itself can be the target of pointer events.
    bool mouseEnabled = true;
    /// When false, whatever lies in the sprite counts as the sprite itself.
    bool mouseChildren = true;
    /// Shows the hand over it.
    bool buttonMode = false;

    /// Makes a child and puts it on top: `container_ = add<Sprite>();`
    template <class T, class... Args>
    std::shared_ptr<T> add(Args&&... args)
    {
        return addChild(make<T>(std::forward<Args>(args)...));
    }

    /// Puts the child on top, taking it from wherever it was.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child)
    {
        addChildAt(child, children_.size());
        return child;
    }

    void addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);
    /// Does nothing for an object that is not a child.
    void removeChild(DisplayObject& child);
    void removeChildren();

    const Children& children() const { return children_; }
    /// The number of children for an object that is not one.
    std::size_t childIndex(const DisplayObject& child) const;
    /// Whether it is this sprite or lies within it, at any depth.
    bool contains(const DisplayObject& object) const;

    Rect localBounds() const override;
    bool takesPointer() const override { return mouseEnabled; }
    Cursor cursor() const override { return buttonMode ? Cursor::Hand : Cursor::Arrow; }
    const Sprite* asSprite() const override { return this; }

private:
    static void announce(DisplayObject& object);
    void detach(DisplayObject& child);

    Children children_;
};

} // namespace glimmora
