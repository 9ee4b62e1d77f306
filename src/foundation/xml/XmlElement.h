#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glimmora {

/// An element of an XML document, with everything in it.
struct XmlElement {
    using List = std::vector<const XmlElement*>;

    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    std::string text; ///< its own character data, which is written as CDATA

    /// Empty where there is no such attribute.
    std::string_view attribute(std::string_view attributeName) const;
    /// In document order.
    List childrenNamed(std::string_view childName) const;
    /// Follows a path such as "face/next", taking the first child of each name. None where it leads nowhere.
    const XmlElement* find(std::string_view path) const;

    /// Its XML text: no declaration, an element to a line, two blanks to a level.
    std::string toString() const;
};

} // namespace glimmora
