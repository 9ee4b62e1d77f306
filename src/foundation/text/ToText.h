/*
 * Turns values of many types into text through a chain of compile-time tests. A type takes the
 * first branch it fits, so their order matters. Lists, pointers and variants pass what they hold
 * through toText again.
 */
#pragma once

#include "foundation/text/NumberText.h"

#include <variant>

namespace glimmora {

// Declared ahead so that the general template finds it for variants inside lists and optionals.
template <class... Alternatives>
std::string toText(const std::variant<Alternatives...>& value);

/// Any value as a person would read it. An object speaks for itself through `toString`; a list is joined by commas.
template <class T>
std::string toText(const T& value)
{
    if constexpr (std::is_same_v<T, std::monostate> || std::is_null_pointer_v<T>) {
        return "null";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        // Strings also have begin(), and would be written as lists of characters if tested later.
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        // bool is arithmetic too, and would otherwise become "1" or "0".
        return value ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        return numberToText(static_cast<double>(value));
    } else if constexpr (requires { value.toString(); }) {
        return value.toString();
    } else if constexpr (requires { value.begin(); }) {
        std::string text;
        for (const auto& item : value)
            text += toText(item) + ',';
        // Drops the last comma. For an empty list the length wraps round to npos, and the result
        // is empty text.
        return text.substr(0, text.size() - 1);
    } else if constexpr (requires { *value; }) {
        return value ? toText(*value) : "null";
    } else {
        return "[object]";
    }
}

template <class... Alternatives>
std::string toText(const std::variant<Alternatives...>& value)
{
    return std::visit([](const auto& held) { return toText(held); }, value);
}

} // namespace glimmora
