/*
 * Holds four channels as plain ints. The channel setters go through admitted, which clamps while
 * the colour is safe; the arithmetic writes the channels directly and can leave the range.
 */
#include "foundation/colour/Color.h"

#include "runtime/picture/Colours.h"

#include <fmt/compile.h>

#include <algorithm>

namespace glimmora {

Color::Color(std::uint32_t colour, bool withAlpha, bool safe)
    : safe(safe), a_(withAlpha ? level(colour, Channel::Alpha) : FULL), r_(level(colour, Channel::Red)),
      g_(level(colour, Channel::Green)), b_(level(colour, Channel::Blue))
{
}

Color Color::fromRGBFloat(double red, double green, double blue)
{
    // Safe by default, so the setters clamp: a red of 1.2 comes to 306 and is stored as 255.
    Color colour(BLACK);
    colour.setR(toInt(red * FULL));
    colour.setG(toInt(green * FULL));
    colour.setB(toInt(blue * FULL));
    return colour;
}

Color& Color::scale(double factor)
{
    for (int* channel : {&r_, &g_, &b_})
        *channel = toInt(*channel * factor);
    return *this;
}

Color& Color::blend(const Color& other, double amount, bool useOtherAlpha)
{
    if (useOtherAlpha)
        amount *= other.alpha();
    // Going from 100 towards 200 by 0.25 gives 75 + 50 = 125.
    for (const auto channel : {&Color::r_, &Color::g_, &Color::b_})
        this->*channel = toInt(this->*channel * (1 - amount) + other.*channel * amount);
    return *this;
}

std::uint32_t Color::hexARGB() const
{
    return static_cast<std::uint32_t>(a_ << 24) | hexRGB();
}

Rgb Color::hexRGB() const
{
    // Nothing is masked, so a channel outside 0..255 would spill into its neighbours' bits.
    return static_cast<Rgb>(r_ << 16 | g_ << 8 | b_);
}

std::string Color::toString() const
{
    return fmt::format(FMT_COMPILE("[Color hex:{:x}, A:{}, R:{}, G:{}, B:{}]"), hexARGB(), a_, r_, g_, b_);
}

int Color::admitted(int value) const
{
    return safe ? std::clamp(value, 0, FULL) : value;
}

} // namespace glimmora
