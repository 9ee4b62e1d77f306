#pragma once

#include "runtime/core/Factory.h"

#include <string>
#include <string_view>

namespace glimmora {

/// A class that a document can refer to by name, for as long as this exists. A field holds a pointer to it.
class NamedClass {
public:
    NamedClass(std::string name, Factory<Owner> create);
    NamedClass(const NamedClass&) = delete;
    NamedClass& operator=(const NamedClass&) = delete;
    ~NamedClass();

    /// None if no class has that name.
    static const NamedClass* find(std::string_view name);

    const std::string name;
    const Factory<Owner> create;
};

} // namespace glimmora
