#pragma once

#include "support/Finding.h"

#include <optional>

namespace glimmora {

/// A point of the stage at which a press would get to the object. None if it is hidden, deaf, covered or out of sight.
std::optional<Point> reach(const DisplayObject& object);

/// The same for the first object of that type that has one.
template <class T>
std::optional<Point> reach()
{
    for (const auto& object : findAll<T>())
        if (const auto point = reach(*object))
            return point;
    return {};
}

/// The same for a button that bears exactly that text.
std::optional<Point> reachButton(std::string_view text);

/// Whether the object does something with a press or a click.
bool isControl(const DisplayObject& object);

} // namespace glimmora
