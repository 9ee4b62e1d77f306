/*
 * Loads the content document and keeps its root in one static place, where texts and lists are
 * then looked up by path. A finished load leaves either a root and an empty failure message, or no
 * root and a message that says why. That state is stored before the caller is told, so the
 * callback can read it.
 */
#include "foundation/content/Content.h"

#include "foundation/config/GlobalSettings.h"
#include "foundation/content/FileHttp.h"
#include "foundation/diagnostics/Trace.h"
#include "foundation/xml/XmlParser.h"
#include "runtime/core/Random.h"

namespace glimmora {

std::optional<XmlElement> Content::DATA;

namespace {

constexpr int MAX_CACHE_BUSTER = 0xFFFFFE;

std::string lastFailure;
/// The request belongs to the document rather than to whoever asked for it.
Owner requester;

const ResetAfterRun resetContent{[] {
    Content::DATA.reset();
    lastFailure.clear();
}};

std::string faultOf(const FileResult& result)
{
    if (std::holds_alternative<std::monostate>(result))
        return "it is missing or could not be read";
    // FileHttp hands back plain text when the parser throws, which loses the error. Parsing the
    // text again recovers the parser's message.
    try {
        if (const auto* text = std::get_if<std::string>(&result))
            parseXmlDocument(*text);
    } catch (const XmlError& error) {
        return error.what();
    }
    return "it is not an XML document";
}

void take(const std::string& path, FileResult result)
{
    dtrace("xml loaded");
    if (auto* root = std::get_if<XmlElement>(&result)) {
        Content::DATA = std::move(*root);
        lastFailure.clear();
    } else {
        // A failed load also drops a document that loaded earlier, so DATA and the message do not
        // contradict each other.
        Content::DATA.reset();
        lastFailure = "Could not load " + path + ": " + faultOf(result);
        reportError(lastFailure);
    }
}

const XmlElement* find(std::string_view path)
{
    // The pointer leads into DATA and must not be kept across another load.
    return Content::DATA ? Content::DATA->find(path) : nullptr;
}

} // namespace

void Content::load(Callback<> onDone)
{
    const std::string path = "assets/xml/" + globalSettings().LANG + "/content.xml";
    // The path is captured by value, as the reply may come after this function has returned.
    const auto arrived = [path, onDone](FileResult result) {
        take(path, std::move(result));
        onDone();
    };
    // The random query makes a cached copy unlikely to match the address. Failure messages use the
    // path without it.
    FileHttp::GET(path + '?' + std::to_string(randomInt(0, MAX_CACHE_BUSTER)), {.onComplete = {&requester, arrived}});
}

const std::string& Content::failure()
{
    return lastFailure;
}

std::string Content::text(std::string_view path)
{
    const XmlElement* element = find(path);
    return element ? element->text : "";
}

XmlElement::List Content::elements(std::string_view path, std::string_view name)
{
    const XmlElement* element = find(path);
    return element ? element->childrenNamed(name) : XmlElement::List();
}

} // namespace glimmora
