#pragma once

#include "runtime/controls/Label.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Sprite.h"

namespace glimmora {

/// A box with a caption beside it. A click flips it before anyone else hears of the click.
class CheckBox : public Sprite {
public:
    explicit CheckBox(std::string_view caption);

    std::string caption() const { return label_->text(); }
    bool selected() const { return tick_->visible(); }
    void setSelected(bool selected) { tick_->setVisible(selected); }

    /// The room round the caption's letters does not count.
    Rect localBounds() const override { return graphics().bounds(); }

private:
    std::shared_ptr<Shape> tick_;
    std::shared_ptr<Label> label_;
};

} // namespace glimmora
