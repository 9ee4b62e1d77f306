#pragma once

#include "runtime/core/Property.h"

namespace glimmora {

struct WeakReferenceResolver {
    /// Sets the property at a dotted path from the target. Throws, and sets nothing, where the path leads nowhere.
    static void assign(const Value& value, Reflected& target, std::string_view path);
};

} // namespace glimmora
