#pragma once

#include "runtime/core/Property.h"

#include <optional>

namespace glimmora {

/// The value at a dotted path; nothing where the path leads nowhere or to another kind of value.
template <class T>
std::optional<T> readPath(Reflected& target, std::string_view path)
{
    const Property property = target.propertyAt(path);
    const Value value = property.get ? property.get() : Value();
    return std::holds_alternative<T>(value) ? std::optional(std::get<T>(value)) : std::nullopt;
}

/// Does nothing where the path leads nowhere.
inline void writePath(Reflected& target, std::string_view path, const Value& value)
{
    if (const Property property = target.propertyAt(path); property.set)
        property.set(value);
}

} // namespace glimmora
