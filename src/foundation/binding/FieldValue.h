#pragma once

#include "foundation/binding/RecordList.h"

#include <any>
#include <cstdint>
#include <string>
#include <variant>

namespace glimmora {

class Data;
class NamedClass;

/// The value of a field that holds a child record or a list of them.
struct Children {
    std::any held; ///< the pointer or the list, for a field of the same type to share
    std::vector<Data*> records;
    bool isList = false;

    bool operator==(const Children& other) const { return records == other.records; }
};

/// The value of any bound field.
using FieldValue = std::variant<std::string, int, std::uint32_t, double, bool, const NamedClass*, Children>;

template <class T>
FieldValue toFieldValue(const T& member)
{
    return member;
}

template <class Record>
FieldValue toFieldValue(const std::shared_ptr<Record>& child)
{
    return Children{child, child ? std::vector<Data*>{child.get()} : std::vector<Data*>{}};
}

template <class Record>
FieldValue toFieldValue(const RecordList<Record>& list)
{
    Children children{list, {}, true};
    for (const auto& record : list) {
        if (record)
            children.records.push_back(record.get());
    }
    return children;
}

// Each sets a member if the value suits it, and says whether it did. Any number suits a numeric member: an integer
// takes its whole part wrapped to 32 bits, and 0 for what is not finite.
bool store(const FieldValue& value, std::string& member);
bool store(const FieldValue& value, int& member);
bool store(const FieldValue& value, std::uint32_t& member);
bool store(const FieldValue& value, double& member);
bool store(const FieldValue& value, bool& member);
bool store(const FieldValue& value, const NamedClass*& member);

template <class ChildOrList>
bool store(const FieldValue& value, ChildOrList& member)
{
    const auto* children = std::get_if<Children>(&value);
    const auto* same = children ? std::any_cast<ChildOrList>(&children->held) : nullptr;
    if (same)
        member = *same;
    return same != nullptr;
}

} // namespace glimmora
