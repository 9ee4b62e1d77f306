#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"

namespace glimmora {

/// A box to type one line in. It sends Event::CHANGE when the user has changed the text.
class TextInput : public Sprite {
public:
    TextInput(std::string_view text, double width, double height);

    std::string text() const { return field_->text(); }
    void setText(std::string_view text) { field_->setText(text); }

    /// Takes the keyboard, with all of the text selected so that typing replaces it. It must be on the stage.
    void focus();

private:
    std::shared_ptr<TextField> field_;
};

} // namespace glimmora
