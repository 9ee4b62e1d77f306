#pragma once

#include "foundation/colour/Color.h"

#include <array>

namespace glimmora {

/// A colour as a point in RGB space, moved in fixed steps about an axis close to the grey diagonal.
/// Steps add up in reals; only what the getters return is cut to whole levels. A count of steps loses its fraction.
class Color3D {
public:
    explicit Color3D(std::uint32_t colour, bool withAlpha = false, bool safe = true);

    /// A step is 2°, from red towards green.
    void rotateHue(double steps = 1);
    /// A step takes the colour 5 % further from the axis.
    void saturate(double steps = 1);
    /// A step is 5 levels along the axis.
    void brighten(double steps = 1);
    /// Brings the point into 0..255. The getters follow only after the next step.
    void clamp();

    const std::array<double, 3>& colorVector() const { return colorVector_; }
    int r() const { return colorCache_.r(); }
    int g() const { return colorCache_.g(); }
    int b() const { return colorCache_.b(); }
    int a() const { return colorCache_.a(); }
    double alpha() const { return colorCache_.alpha(); }
    Rgb hex() const { return colorCache_.hexRGB(); }
    void setR(int value);
    void setG(int value);
    void setB(int value);
    void setA(int value) { colorCache_.setA(value); }
    void setAlpha(double alpha) { colorCache_.setAlpha(alpha); }

private:
    void moveTo(const std::array<double, 3>& point);

    Color colorCache_;
    std::array<double, 3> colorVector_;
};

} // namespace glimmora
