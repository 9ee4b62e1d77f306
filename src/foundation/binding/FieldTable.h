#pragma once

#include "foundation/binding/Data.h"
#include "foundation/binding/FieldValue.h"

#include <optional>

namespace glimmora {

/// One bound field of a record class: `{"passes", &LayerData::passes, 10}`.
struct Field {
    /// A field without a default starts empty (a real as NaN) and is always written, unless it holds no record.
    template <class Record, class T>
    Field(std::string_view name, T Record::*member)
        : name(name), initial(toFieldValue(emptyValue<T>())),
          get([member](const Data& record) { return toFieldValue(dynamic_cast<const Record&>(record).*member); }),
          set([member](Data& record, const FieldValue& value) {
              return store(value, dynamic_cast<Record&>(record).*member);
          })
    {
    }

    template <class Record, class T>
    Field(std::string_view name, T Record::*member, const std::type_identity_t<T>& defaultValue) : Field(name, member)
    {
        initial = toFieldValue(defaultValue);
        hasDefault = true;
    }

    std::string_view name; ///< of its attribute or CDATA element
    FieldValue initial;
    bool hasDefault = false;
    std::function<FieldValue(const Data&)> get;
    /// False, and nothing changes, for a value that the field cannot hold.
    std::function<bool(Data&, const FieldValue&)> set;

private:
    template <class T>
    static T emptyValue()
    {
        if constexpr (std::is_floating_point_v<T>)
            return std::numeric_limits<T>::quiet_NaN();
        else
            return T{};
    }
};

/// The bound fields of a record class, in the order in which they are written.
struct FieldTable {
    /// Every record has a name, which comes first; each class has its own default for that.
    FieldTable(std::string_view className, std::string_view defaultName, const std::vector<Field>& own,
               const std::vector<Field>& inherited = {});

    /// None if the class has no such field.
    const Field* find(std::string_view name) const;

    std::string_view className;
    std::vector<Field> fields;
};

} // namespace glimmora
