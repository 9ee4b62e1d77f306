#pragma once

#include "toolkit/buttons/ButtonBase.h"

namespace glimmora {

/// A source of music: its icon in a coloured ring, over its name. The origin is the corner of the ring's box.
class SupplierButton : public ButtonBase {
public:
    static constexpr double CIRCLE_RADIUS = 108;

    SupplierButton(Rgb tint, std::string_view label, std::string_view iconSymbol);

private:
    void showGlow();

    Rgb tint_;
    std::shared_ptr<Shape> ring_;
};

} // namespace glimmora
