/*
 * Joins the name, the inherited fields and a class's own into one list, in that order.
 */
#include "foundation/binding/FieldTable.h"

namespace glimmora {

FieldTable::FieldTable(std::string_view className, std::string_view defaultName, const std::vector<Field>& own,
                       const std::vector<Field>& inherited)
    : className(className), fields{{"name", &Data::name, std::string(defaultName)}}
{
    fields.insert(fields.end(), inherited.begin(), inherited.end());
    fields.insert(fields.end(), own.begin(), own.end());
}

const Field* FieldTable::find(std::string_view name) const
{
    // Where two fields share a name the first is found, so an inherited one hides the class's own.
    for (const Field& field : fields) {
        if (field.name == name)
            return &field;
    }
    return nullptr;
}

} // namespace glimmora
