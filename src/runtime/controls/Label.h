#pragma once

#include "runtime/display/TextField.h"

namespace glimmora {

/// A line of text in the panel controls' style, one row high. The pointer passes through it.
class Label : public TextField {
public:
    explicit Label(std::string_view text = {});

    /// Gives it a fixed width, at which longer text is cut off.
    void confine(double width, TextAlign align = TextAlign::Left);
};

} // namespace glimmora
