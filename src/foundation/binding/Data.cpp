/*
 * Does the work of every record class by walking its FieldTable. Each field's get and set pass a
 * FieldValue, which becomes attribute text or a child element for XML and a Value for access by
 * name. Copying hands the FieldValue straight from one record's get to the other's set, and that
 * set decides whether the value fits.
 */
#include "foundation/binding/Data.h"

#include "foundation/binding/FieldTable.h"
#include "foundation/binding/NamedClass.h"
#include "foundation/diagnostics/Trace.h"

#include <algorithm>
#include <stdexcept>

namespace glimmora {

namespace {

bool contains(const Data::Names& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// Nothing for a reference to no class.
std::optional<std::string> asAttribute(const FieldValue& value)
{
    if (const auto* named = std::get_if<const NamedClass*>(&value))
        return *named ? std::optional((*named)->name) : std::nullopt;
    return toText(value);
}

/// What an attribute's text means to a field whose values are like `kind`.
FieldValue fromAttribute(std::string_view text, const FieldValue& kind)
{
    if (std::holds_alternative<std::string>(kind))
        return std::string(text);
    // Only this exact spelling is true; "True" and "1" both give false.
    if (std::holds_alternative<bool>(kind))
        return text == "true";
    if (std::holds_alternative<const NamedClass*>(kind)) {
        const NamedClass* named = NamedClass::find(text);
        if (!named)
            dtrace("Warning: Cannot find referenced class, defaulting to null");
        return named;
    }
    // An attribute named like a child-record field ends here as well. That field's set refuses a
    // number, so the children stay as they are.
    return textToNumber(text);
}

Value toPropertyValue(const FieldValue& value)
{
    if (const auto* children = std::get_if<Children>(&value)) {
        std::vector<Reflected*> records(children->records.begin(), children->records.end());
        if (children->isList)
            return records;
        return records.empty() ? nullptr : records.front();
    }
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag;
    // Takes int, unsigned and double alike and hands them out as double; text and class references
    // fall through to the text below.
    if (double number = 0; store(value, number))
        return number;
    const auto text = asAttribute(value);
    return text ? Value(*text) : Value();
}

/// Nothing for a value that no field can take from outside.
std::optional<FieldValue> fromPropertyValue(const Value& value)
{
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag;
    if (const auto* number = std::get_if<double>(&value))
        return *number;
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    return std::nullopt;
}

} // namespace

// The table is held by reference, so it must outlive every record made from it.
Data::Data(const FieldTable& table, std::string tagName)
    : table_(table), tagName_(tagName.empty() ? std::string(table.className) : std::move(tagName))
{
}

void Data::applyDefaults()
{
    for (const Field& field : table_.fields) {
        // Each record has made its own empty list; the table's would be shared by all of them.
        if (!std::holds_alternative<Children>(field.initial))
            field.set(*this, field.initial);
    }
    // Comes last, so that a class's rules see all defaults in place. During construction this
    // virtual call reaches the version of the class whose constructor is running, not that of a
    // class derived from it.
    enforceTemplate();
}

XmlElement Data::composeXML(bool skipDefaults) const
{
    XmlElement element{.name = tagName_};
    for (const Field& field : table_.fields) {
        const FieldValue value = field.get(*this);
        // A default of NaN equals nothing, itself included, so such a field is written even when
        // untouched.
        if (skipDefaults && field.hasDefault && value == field.initial)
            continue;

        if (const auto* children = std::get_if<Children>(&value)) {
            // toFieldValue leaves null children out of the records, so each pointer here can be
            // followed.
            for (const Data* child : children->records)
                element.children.push_back(child->composeXML());
        } else if (isCDATA(field)) {
            element.children.push_back({.name = std::string(field.name), .text = std::get<std::string>(value)});
        } else if (const auto text = asAttribute(value)) {
            element.attributes.emplace_back(field.name, *text);
        }
    }
    return element;
}

void Data::parseXML(const XmlElement& element)
{
    for (const Field& field : table_.fields) {
        if (isCDATA(field)) {
            // If the child element is repeated, the last one wins. An empty one sets empty text,
            // whereas an empty attribute counts as absent.
            for (const XmlElement* child : element.childrenNamed(field.name))
                field.set(*this, child->text);
        } else if (const std::string_view text = element.attribute(field.name); !text.empty()) {
            field.set(*this, fromAttribute(text, field.initial));
        }
    }
}

void Data::specifyCDATA(std::string fieldName)
{
    // A name given twice is held twice, and unspecifyCDATA takes out one entry a call.
    cdataFields_.push_back(std::move(fieldName));
}

void Data::unspecifyCDATA(std::string_view fieldName)
{
    if (const auto found = std::find(cdataFields_.begin(), cdataFields_.end(), fieldName); found != cdataFields_.end())
        cdataFields_.erase(found);
}

bool Data::isCDATA(const Field& field) const
{
    // The type of the initial value decides, so naming a field that is not text has no effect.
    return std::holds_alternative<std::string>(field.initial) && contains(cdataFields_, field.name);
}

Data::Names Data::getNonDefaultPropertyNames() const
{
    Names names;
    for (const Field& field : table_.fields) {
        if (field.hasDefault && !(field.get(*this) == field.initial))
            names.emplace_back(field.name);
    }
    return names;
}

void Data::copyProperties(const Data& source, Data& target, const Names& excludeNames)
{
    for (const Field& field : source.table_.fields) {
        const Field* counterpart = target.table_.find(field.name);
        // The result of set is ignored, so a value that does not fit is passed over and the
        // copying goes on: an int 10 arrives in a real field as 10.0, but text leaves a numeric
        // field alone. The name is copied like any other field unless it is excluded.
        if (counterpart && !contains(excludeNames, field.name))
            counterpart->set(target, field.get(source));
    }
}

void Data::takeProperties(const Data& source, const Names& excludeNames)
{
    copyProperties(source, *this, excludeNames);
}

void Data::castTemplate(Data& record)
{
    // This record is the workbench: it takes the other's values and keeps them afterwards. Fields
    // that it lacks stay untouched in the other.
    takeProperties(record);
    enforceTemplate();
    giveProperties(record);
}

Property Data::property(std::string_view fieldName)
{
    const Field* field = table_.find(fieldName);
    if (!field)
        return {};
    // Both functions hold this record by plain pointer, so the Property must not be used after the
    // record is gone.
    return {[this, field] { return toPropertyValue(field->get(*this)); },
            [this, field](const Value& given) {
                const auto value = fromPropertyValue(given);
                // Text suits only a text field, so it throws for a number or a class reference, as
                // does a null or a record for any field.
                if (!value || !field->set(*this, *value))
                    throw std::invalid_argument(std::string(field->name) + " cannot be " + toText(given));
            }};
}

} // namespace glimmora
