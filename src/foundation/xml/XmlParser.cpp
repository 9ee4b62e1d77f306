/*
 * Checks a document and turns it into a tree of XmlElement. The text has to pass the checks for
 * encoding, zero bytes and depth before RapidXML parses a private copy of it, and the resulting
 * nodes are then copied into elements that own their strings. Each failure goes through refuse,
 * which turns an offset in the document into a line number.
 */
#include "foundation/xml/XmlParser.h"

#include <rapidxml/rapidxml.hpp>
#include <utf8cpp/utf8.h>

#include <algorithm>

namespace glimmora {

namespace {

constexpr std::size_t NOWHERE = std::string_view::npos;

[[noreturn]] void refuse(std::string_view document, std::size_t at, const std::string& fault)
{
    const std::string_view before = document.substr(0, at);
    throw XmlError(fault + " on line " + std::to_string(1 + std::count(before.begin(), before.end(), '\n')));
}

/// Where the start tag at `start` ends. As for RapidXML, only what follows an attribute's "=" is quoted.
std::size_t endOfStartTag(std::string_view document, std::size_t start)
{
    // The name is passed over first, so that an "=" inside it is not taken for an attribute's.
    // After that, each quoted value is jumped over whole, and a ">" within quotes does not end the
    // tag.
    std::size_t at = document.find_first_of(" \t\n\r/>?", start);
    while ((at = document.find_first_of("=>", at)) != NOWHERE && document[at] == '=') {
        at = document.find_first_of("\"'", at);
        if (at != NOWHERE)
            at = document.find(document[at], at + 1);
    }
    return at;
}

/// RapidXML recurses for each level without a limit, so the depth has to be known before it sees the document.
/// What is cut short here is malformed, and RapidXML stops there too.
void checkDepth(std::string_view document)
{
    int depth = 0;
    for (std::size_t at = 0; (at = document.find('<', at)) != NOWHERE;) {
        // Moves on to the closing mark when the opening one is found here, or to NOWHERE if the
        // closing mark is absent, which ends the loop.
        const auto skips = [&](std::string_view opening, std::string_view closing) {
            const bool opens = document.substr(at).starts_with(opening);
            if (opens)
                at = document.find(closing, at + opening.size());
            return opens;
        };
        // These may contain "<" without opening an element. The first two also begin with "<!", so
        // they have to be tried before the document type below.
        if (skips("<!--", "-->") || skips("<![CDATA[", "]]>") || skips("<?", "?>"))
            continue;

        const std::size_t start = at;
        if (skips("<!", ">")) {
            if (document.substr(start, at - start).find('[') != NOWHERE)
                refuse(document, start, "a document type with declarations of its own");
        } else if (skips("</", ">")) {
            // Stray end tags must not push the depth below zero: ten of them would otherwise allow
            // 74 levels.
            depth = std::max(depth - 1, 0);
        } else if (depth == MAX_XML_DEPTH) {
            // With 64 elements open, one more start tag is refused, even one that closes itself.
            refuse(document, start, "elements nested too deeply");
        } else if ((at = endOfStartTag(document, start)) != NOWHERE && document[at - 1] != '/') {
            ++depth;
        }
    }
}

XmlElement toElement(const rapidxml::xml_node<>& node)
{
    XmlElement element{.name = node.name()};
    for (const auto* attribute = node.first_attribute(); attribute; attribute = attribute->next_attribute())
        element.attributes.emplace_back(attribute->name(), attribute->value());
    for (const auto* child = node.first_node(); child; child = child->next_sibling()) {
        if (child->type() == rapidxml::node_element)
            element.children.push_back(toElement(*child));
        else
            element.text += child->value();
    }
    return element;
}

} // namespace

XmlElement parseXmlDocument(std::string_view document)
{
    if (const auto invalid = utf8::find_invalid(document.begin(), document.end()); invalid != document.end())
        refuse(document, static_cast<std::size_t>(invalid - document.begin()), "text that is not UTF-8");
    // RapidXML stops at the first zero, so the rest of the document would be dropped without an
    // error.
    if (const std::size_t zero = document.find('\0'); zero != NOWHERE)
        refuse(document, zero, "a zero byte");
    checkDepth(document);

    // The tree's names and values point into this buffer, which therefore has to live until
    // toElement has copied them.
    std::string buffer(document); // RapidXML works in place
    const auto tree = std::make_unique<rapidxml::xml_document<>>();
    try {
        // Without this flag a mismatched end tag would be accepted. Comments, declarations and
        // processing instructions make no nodes by default.
        tree->parse<rapidxml::parse_validate_closing_tags>(buffer.data());
    } catch (const rapidxml::parse_error& error) {
        // Offsets are the same in both texts, but the lines are counted in the document, since
        // parsing alters the buffer.
        refuse(document, static_cast<std::size_t>(error.where<char>() - buffer.data()), error.what());
    }

    const auto* root = tree->first_node();
    if (!root || root->type() != rapidxml::node_element || root->next_sibling())
        refuse(document, document.size(), "not exactly one root element");
    return toElement(*root);
}

} // namespace glimmora
