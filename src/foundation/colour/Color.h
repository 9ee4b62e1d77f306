#pragma once

#include "runtime/core/Numbers.h"

#include <string>

namespace glimmora {

/// A colour in whole levels. The setters of a safe one clamp to 0..255; any real is cut towards zero.
class Color {
public:
    static constexpr int FULL = 255;

    /// From 0xAARRGGBB, and opaque unless `withAlpha`.
    explicit Color(std::uint32_t colour, bool withAlpha = false, bool safe = true);
    /// Safe and opaque, from channels that are clamped to 0..1.
    static Color fromRGBFloat(double red, double green, double blue);

    bool safe;

    int a() const { return a_; }
    int r() const { return r_; }
    int g() const { return g_; }
    int b() const { return b_; }
    void setA(int value) { a_ = admitted(value); }
    void setR(int value) { r_ = admitted(value); }
    void setG(int value) { g_ = admitted(value); }
    void setB(int value) { b_ = admitted(value); }

    // None of these clamps, even a safe colour.
    double alpha() const { return static_cast<double>(a_) / FULL; }
    void setAlpha(double alpha) { a_ = toInt(alpha * FULL); }
    Color& scale(double factor);
    /// Moves red, green and blue towards the other's; with `useOtherAlpha`, only as far as that is opaque.
    Color& blend(const Color& other, double amount, bool useOtherAlpha = false);

    // These mean something only while every channel is in range.
    std::uint32_t hexARGB() const;
    Rgb hexRGB() const;
    Color clone() const { return Color(hexARGB(), true, safe); }

    std::string toString() const;

private:
    int admitted(int value) const;

    int a_, r_, g_, b_;
};

} // namespace glimmora
