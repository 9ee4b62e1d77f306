#pragma once

#include "toolkit/buttons/IconButtons.h"
#include "toolkit/buttons/TextIconButton.h"

namespace glimmora {

/// Text-and-icon buttons from left to right with slashes between them, which come and go one after another.
class ButtonRow : public Sprite {
public:
    /// The seconds between one item and the next.
    static constexpr double STAGGER = 0.05;

    enum class Order { FromLeft, FromRight };

    explicit ButtonRow(const LabelStyle& style, Order order = Order::FromLeft) : style_(style), order_(order) {}

    /// Adds a button labelled with the content text at that path, after a slash unless it is the first.
    template <class Icon>
    std::shared_ptr<TextIconButton> addButton(std::string_view textPath)
    {
        return append(make<Icon>(), textPath);
    }

    void animateIn(double delay = 0);
    void animateOut(double delay = 0);

private:
    std::shared_ptr<TextIconButton> append(std::shared_ptr<IconButton> icon, std::string_view textPath);
    void place(std::shared_ptr<DisplayObject> item);
    void animate(void (TextIconButton::*move)(double), double alpha, double delay);

    LabelStyle style_;
    Order order_;
    /// Buttons and slashes, in the order in which they animate.
    Children itemArray_;
};

} // namespace glimmora
