#pragma once

#include "runtime/controls/Button.h"

namespace glimmora {

/// A push button that is given its action as it is made.
class SimpleButton : public Button {
public:
    static constexpr double WIDTH = 200;

    SimpleButton(std::string_view caption, Callback<> action, double width = WIDTH) : Button(caption, width)
    {
        on(MouseEvent::CLICK, this, std::move(action));
    }
};

} // namespace glimmora
