#pragma once

#include "platform/NativeTextInput.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"

namespace glimmora {

/// One line of capitals to search for. In a page the device's own input takes the typing, so that a phone opens its
/// keyboard; elsewhere a text field does. It sends Event::CHANGE for the user's changes, FOCUS_IN, FOCUS_OUT and
/// SUBMIT.
class SearchField : public Sprite {
public:
    static constexpr double HEIGHT = 80;
    /// The keyboard's search key has been released.
    static constexpr Event::Type SUBMIT{"submit"};

    /// `purpose` is what a screen reader calls it.
    explicit SearchField(const std::string& purpose);

    std::string text() const { return drawn_->text(); }
    void setText(const std::string& text, Rgb colour);

    double width() const override { return width_; }
    void setWidth(double width) override;

    /// The device's input lies over everything and cannot fade. While frozen, a still likeness stands in for it.
    void freeze() { setFrozen(true); }
    void unfreeze() { setFrozen(false); }

private:
    void setFrozen(bool frozen);
    void onTyped(const std::string& text);
    void onKeyUp(unsigned keyCode);
    void placeNativeInput();

    std::shared_ptr<TextField> drawn_;
    std::unique_ptr<NativeTextInput> native_;
    NativeTextInput::Look look_;
    double width_ = 0;
    bool frozen_ = false;
};

} // namespace glimmora
