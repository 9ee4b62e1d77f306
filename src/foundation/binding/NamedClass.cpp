/*
 * Keeps a list of the NamedClass objects that exist, for lookup by name; of equal names the
 * earliest wins.
 */
#include "foundation/binding/NamedClass.h"

#include <vector>

namespace glimmora {

namespace {

std::vector<const NamedClass*>& registry()
{
    // Made on first use, so static NamedClass objects can register in whatever order their files
    // are initialised.
    static std::vector<const NamedClass*> classes;
    return classes;
}

} // namespace

NamedClass::NamedClass(std::string name, Factory<Owner> create) : name(std::move(name)), create(std::move(create))
{
    registry().push_back(this);
}

NamedClass::~NamedClass()
{
    std::erase(registry(), this);
}

const NamedClass* NamedClass::find(std::string_view name)
{
    for (const NamedClass* named : registry()) {
        if (named->name == name)
            return named;
    }
    return nullptr;
}

} // namespace glimmora
