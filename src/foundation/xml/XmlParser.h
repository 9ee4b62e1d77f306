#pragma once

#include "foundation/xml/XmlElement.h"

#include <stdexcept>

namespace glimmora {

/// Says what is wrong with a document, and on which line.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A document whose elements lie deeper than this is refused.
inline constexpr int MAX_XML_DEPTH = 64;

/// The root element of a UTF-8 document, without comments and processing instructions. Throws an XmlError.
XmlElement parseXmlDocument(std::string_view document);

} // namespace glimmora
