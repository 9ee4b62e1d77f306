/*
 * Resolves a dotted path one name at a time, reading each link through its getter and recursing
 * into the object found.
 */
#include "runtime/core/Property.h"

namespace glimmora {

Property Reflected::propertyAt(std::string_view path)
{
    const std::size_t dot = path.find('.');
    Property first = property(path.substr(0, dot));
    if (dot == path.npos)
        return first;

    const Value link = first.get ? first.get() : Value();
    Reflected* const* next = std::get_if<Reflected*>(&link);
    // A null link, a missing getter or a value of another kind ends the search.
    return next && *next ? (*next)->propertyAt(path.substr(dot + 1)) : Property();
}

} // namespace glimmora
