/*
 * Looks up the property at a path and sets it, or throws if it has no setter.
 */
#include "foundation/binding/WeakReferenceResolver.h"

#include <stdexcept>

namespace glimmora {

void WeakReferenceResolver::assign(const Value& value, Reflected& target, std::string_view path)
{
    const Property property = target.propertyAt(path);
    if (!property.set)
        throw std::invalid_argument("There is no property to set at " + std::string(path));
    property.set(value);
}

} // namespace glimmora
