#pragma once

#include "runtime/core/Property.h"

namespace glimmora {

/// In a command, the name of one of the root's properties. A name with dots is looked up whole.
struct ObjectReference {
    std::string name;

    /// Nothing for a name that the root does not have.
    Value resolve(Reflected& root) const
    {
        const Property property = root.property(name);
        return property.get ? property.get() : Value();
    }

    std::string toString() const { return "[ObjectReference " + name + ']'; }
};

} // namespace glimmora
