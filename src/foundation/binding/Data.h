#pragma once

#include "foundation/xml/XmlElement.h"
#include "runtime/core/Property.h"

namespace glimmora {

struct Field;
struct FieldTable;

/// A record whose fields map to an XML element. Its class lists them in a FieldTable, and gets parsing, composing,
/// copying and access by name from that.
class Data : public Reflected {
public:
    using Names = std::vector<std::string>;
    static constexpr const char* NAME = "data";

    std::string name;

    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;
    virtual ~Data() = default;

    /// Equal records compose to identical text. Child records always leave their defaults out.
    XmlElement composeXML(bool skipDefaults = true) const;
    /// Sets the fields that the element gives and leaves the rest. An override reads the child records after this.
    virtual void parseXML(const XmlElement& element);

    /// Makes a text field a child element with a CDATA section, or an attribute again.
    void specifyCDATA(std::string fieldName);
    void unspecifyCDATA(std::string_view fieldName);

    /// The fields that have a default value and now differ from it.
    Names getNonDefaultPropertyNames() const;

    /// Copies each field into the target's of the same name, if it has one that takes the value.
    /// Child records and lists are then shared.
    static void copyProperties(const Data& source, Data& target, const Names& excludeNames = {});
    void giveProperties(Data& target) const { copyProperties(*this, target); }
    void takeProperties(const Data& source, const Names& excludeNames = {});
    /// Passes another record's fields through this one's enforceTemplate.
    void castTemplate(Data& record);

    Property property(std::string_view fieldName) override;

protected:
    /// Without a tag name the element is named after the class.
    explicit Data(const FieldTable& table, std::string tagName = {});

    /// The constructor of each record class calls this: its fields do not exist any earlier.
    void applyDefaults();
    /// Lets a class hold its fields to rules of its own.
    virtual void enforceTemplate() {}

    /// The body of every record class's fromXML.
    template <class Record>
    static std::shared_ptr<Record> parsed(const XmlElement& element)
    {
        auto record = std::make_shared<Record>();
        record->parseXML(element);
        return record;
    }

private:
    bool isCDATA(const Field& field) const;

    const FieldTable& table_;
    std::string tagName_;
    Names cdataFields_;
};

} // namespace glimmora
