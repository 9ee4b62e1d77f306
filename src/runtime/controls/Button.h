/*
 * Keeps the caption only in a child label, and the width for redrawing the box in another colour.
 */
#pragma once

#include "runtime/controls/Label.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Sprite.h"

namespace glimmora {

/// A push button with a caption. It sends MouseEvent::CLICK.
class Button : public Sprite {
public:
    Button(std::string_view caption, double width, TextAlign align = TextAlign::Center);

    std::string caption() const { return label_->text(); }
    void setCaption(std::string_view caption) { label_->setText(caption); }

protected:
    // Lets a derived class lay out the caption again, as ComboBox does for its arrow.
    Label& label() { return *label_; }

private:
    void draw(Rgb face);

    double width_;
    std::shared_ptr<Label> label_;
};

} // namespace glimmora
