#pragma once

#include "runtime/core/Property.h"

namespace glimmora {

/// What a console's commands run against: an object whose methods, like its properties, can be reached by name.
class ICommandRoot : public Reflected {
public:
    using Method = std::function<Value(const std::vector<Value>& arguments)>;

    /// Empty for a name that the object does not have.
    virtual Method method(std::string_view name) = 0;

protected:
    ~ICommandRoot() = default;
};

} // namespace glimmora
