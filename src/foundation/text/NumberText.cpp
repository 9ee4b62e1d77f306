/*
 * Converts between doubles and text. Writing deals with NaN, zero, sign and infinity first, then
 * takes the shortest digits from fmt and places the point itself. Reading trims the text, takes
 * off a sign or hex prefix, and accepts the rest only if all of it is a number.
 */
#include "foundation/text/NumberText.h"

#include "foundation/text/Strings.h"

#include <fast_float/fast_float.h>
#include <fmt/compile.h>

#include <cmath>
#include <limits>

namespace glimmora {

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr std::string_view INFINITY_TEXT = "Infinity";

/// The powers of ten that are written without an exponent.
constexpr int LOWEST_PLAIN_EXPONENT = -6, HIGHEST_PLAIN_EXPONENT = 20;

/// A positive number as significant digits, the first of which counts in tens to the power of `exponent`.
struct Decimal {
    std::string digits;
    int exponent;
};

// Needs a finite number above zero. For 0.057 the digits without the point are "0057", with one
// whole digit and two leading zeros, which gives "57" and the exponent 0 + 1 - 2 - 1 = -2.
Decimal shortestDecimal(double magnitude)
{
    // fmt finds the digits, but has its own ideas of when to use an exponent.
    const std::string text = fmt::format(FMT_COMPILE("{}"), magnitude);
    const auto parts = split(text, 'e');
    std::string digits(parts.front());
    // Without a point, find returns npos, and the minimum then counts every digit as whole.
    const std::size_t wholeDigits = std::min(digits.find('.'), digits.size());
    std::erase(digits, '.');

    const std::size_t first = digits.find_first_not_of('0');
    const int given = parts.size() > 1 ? std::stoi(std::string(parts.back())) : 0;
    // Trailing zeros go too: 1200 becomes "12" with exponent 3.
    return {digits.substr(first, digits.find_last_not_of('0') + 1 - first),
            given + static_cast<int>(wholeDigits) - static_cast<int>(first) - 1};
}

std::string withPointAfter(std::string digits, std::size_t wholeDigits)
{
    // With one whole digit "15" becomes "1.5" and "5" stays as it is; with four, "12" is filled up
    // to "1200".
    if (digits.size() > wholeDigits)
        return digits.insert(wholeDigits, ".");
    return digits.append(wholeDigits - digits.size(), '0');
}

double readHex(std::string_view digits)
{
    constexpr std::string_view HEX_DIGITS = "0123456789abcdef";
    // A bare "0x" has no digits and is NaN, not zero.
    double value = digits.empty() ? NOT_A_NUMBER : 0;
    for (const char c : lowerCase(digits)) {
        const std::size_t digit = HEX_DIGITS.find(c);
        if (digit == std::string_view::npos)
            return NOT_A_NUMBER;
        value = value * HEX_DIGITS.size() + static_cast<double>(digit);
    }
    return value;
}

double readMagnitude(std::string_view text)
{
    if (text == INFINITY_TEXT)
        return std::numeric_limits<double>::infinity();
    // fast_float would also take a second sign, "inf" and "nan".
    if (text.find_first_of("0123456789.") != 0)
        return NOT_A_NUMBER;

    double value = NOT_A_NUMBER;
    const char* end = text.data() + text.size();
    // Stopping short of the end means trailing text, so "12px" is NaN.
    return fast_float::from_chars(text.data(), end, value).ptr == end ? value : NOT_A_NUMBER;
}

} // namespace

std::string numberToText(double value)
{
    if (std::isnan(value))
        return "NaN";
    // Catches negative zero as well, and keeps zero from shortestDecimal, which needs a digit
    // other than 0.
    if (value == 0)
        return "0";
    if (value < 0)
        return '-' + numberToText(-value);
    if (std::isinf(value))
        return std::string(INFINITY_TEXT);

    const auto [digits, exponent] = shortestDecimal(value);
    if (exponent < LOWEST_PLAIN_EXPONENT || exponent > HIGHEST_PLAIN_EXPONENT)
        return withPointAfter(digits, 1) + (exponent < 0 ? "e" : "e+") + std::to_string(exponent);
    // For "57" and -2 this puts two zeros in front, and the point after the first gives "0.057".
    if (exponent < 0)
        return withPointAfter(std::string(static_cast<std::size_t>(-exponent), '0') + digits, 1);
    return withPointAfter(digits, static_cast<std::size_t>(exponent) + 1);
}

double textToNumber(std::string_view text)
{
    text = trimmed(text);
    // The prefix counts only without a sign: "-0x10" is read as a decimal, stops at the x and
    // gives NaN.
    if (text.starts_with("0x") || text.starts_with("0X"))
        return readHex(text.substr(2));
    if (text.starts_with('-'))
        return -readMagnitude(text.substr(1));
    return readMagnitude(text.starts_with('+') ? text.substr(1) : text);
}

} // namespace glimmora
