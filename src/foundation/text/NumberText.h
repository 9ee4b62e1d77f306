#pragma once

#include <string>
#include <string_view>

namespace glimmora {

/// The shortest digits that read back as the same real: "10", "0.57", "5e-7", "1.5e+21", "NaN", "-Infinity".
std::string numberToText(double value);

/// Reads a decimal, "0x" and hex digits, or "Infinity", with white space round it. Anything else is NaN.
double textToNumber(std::string_view text);

} // namespace glimmora
