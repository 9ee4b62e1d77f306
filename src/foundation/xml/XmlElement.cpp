/*
 * Searches a tree of XML elements and turns it back into text. Lookups go through the element's
 * own vectors and return views or pointers into them, so a result lasts only while the tree stays
 * unchanged. Writing recurses from the element down, with the depth passed along to set the
 * indentation.
 */
#include "foundation/xml/XmlElement.h"

#include "foundation/text/Strings.h"

namespace glimmora {

namespace {

constexpr std::size_t INDENT = 2;

/// A section cannot hold its own end mark, so text that has one goes on in another section.
std::string asCDATA(std::string text)
{
    constexpr std::string_view END = "]]>", BROKEN_END = "]]]]><![CDATA[>";
    // The replacement itself contains the end mark, so the search resumes after it or would never
    // finish. Text such as a]]>b is divided so that one section holds a]] and the next >b.
    for (std::size_t at = 0; (at = text.find(END, at)) != std::string::npos; at += BROKEN_END.size())
        text.replace(at, END.size(), BROKEN_END);
    return "<![CDATA[" + text + "]]>";
}

void write(const XmlElement& element, std::size_t depth, std::string& out)
{
    out.append(depth * INDENT, ' ').append('<' + element.name);
    for (const auto& [name, value] : element.attributes)
        out += ' ' + name + "=\"" + escapeMarkup(value) + '"';
    if (element.text.empty() && element.children.empty()) {
        out += "/>";
        return;
    }

    out += '>';
    if (!element.text.empty())
        out += asCDATA(element.text);
    for (const XmlElement& child : element.children) {
        out += '\n';
        write(child, depth + 1, out);
    }
    // An element with text alone is closed on the same line; only children put the end tag on its
    // own line.
    if (!element.children.empty())
        out.append("\n").append(depth * INDENT, ' ');
    out += "</" + element.name + '>';
}

} // namespace

std::string_view XmlElement::attribute(std::string_view attributeName) const
{
    // If a name occurs twice, the first one wins.
    for (const auto& [key, value] : attributes) {
        if (key == attributeName)
            return value;
    }
    return {};
}

XmlElement::List XmlElement::childrenNamed(std::string_view childName) const
{
    List named;
    for (const XmlElement& child : children) {
        if (child.name == childName)
            named.push_back(&child);
    }
    return named;
}

const XmlElement* XmlElement::find(std::string_view path) const
{
    const XmlElement* element = this;
    for (const std::string_view step : split(path, '/')) {
        const List named = element->childrenNamed(step);
        if (named.empty())
            return nullptr;
        element = named.front();
    }
    return element;
}

std::string XmlElement::toString() const
{
    std::string out;
    write(*this, 0, out);
    return out;
}

} // namespace glimmora
