#pragma once

#include "foundation/xml/XmlElement.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Url.h"

#include <any>
#include <variant>

namespace glimmora {

/// What a reply turned out to be: nothing after a failure, XML, URL variables, plain text, or what `cast` made.
using FileResult = std::variant<std::monostate, XmlElement, UrlVariables, std::string, std::any>;

struct FileOptions {
    Callback<FileResult> onComplete; ///< called exactly once
    Callback<double> onProgress;     ///< the fraction loaded
    /// Makes the result from the unescaped text. If it throws, the text is the result.
    std::function<std::any(const std::string&)> cast;
    /// Sent in the query of a GET or as the form of a POST. Without any, either is a plain request of the address.
    UrlVariables vars;
};

/// Requests a text file, once more past any cache if the first attempt fails, and works out what it holds.
struct FileHttp {
    static void GET(const std::string& address, FileOptions options = {});
    static void POST(const std::string& address, FileOptions options = {});
};

} // namespace glimmora
