#pragma once

#include "runtime/core/Numbers.h"
#include "runtime/core/Owner.h"

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace glimmora {

class Reflected;

/// What a property can hold: nothing, a plain value, an object to follow, a list of such, or a loaded asset.
using Value = std::variant<std::monostate, bool, double, std::string, Reflected*, std::vector<Reflected*>,
                           std::shared_ptr<Owner>>;

/// Access to one named property of one object, good for as long as the object is. Either half may be missing.
struct Property {
    std::function<Value()> get;
    /// Throws for a value of the wrong kind.
    std::function<void(const Value&)> set;

    explicit operator bool() const { return get || set; }

    /// A Boolean, numeric or text field. An integer takes the whole part of what it is given.
    template <class T>
    static Property field(T& field)
    {
        using Held = std::conditional_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, double, T>;
        return {[&field] { return Value(static_cast<Held>(field)); },
                [&field](const Value& value) {
                    if constexpr (std::is_integral_v<T> && std::is_same_v<Held, double>)
                        field = toInt<T>(std::get<double>(value));
                    else
                        field = static_cast<T>(std::get<Held>(value));
                }};
    }

    /// A link for a path to follow; `object` may be none.
    static Property link(Reflected* object)
    {
        return {[object] { return Value(object); }, {}};
    }
};

/// An object whose properties can be reached by name.
class Reflected {
public:
    /// An empty property for a name that the object does not have.
    virtual Property property(std::string_view name) = 0;

    /// Follows a dotted path such as "settingsData.currentPresetName". Empty where a link on the way is missing.
    Property propertyAt(std::string_view path);

protected:
    ~Reflected() = default;
};

} // namespace glimmora
