#include "foundation/storage/DataIOPHP.h"

#include "foundation/diagnostics/Trace.h"
#include "foundation/text/Strings.h"
#include "runtime/core/Requests.h"

namespace glimmora {

namespace {

/// Our server refuses with one line of plain text. Any other body, such as a web server's error page, is not shown.
std::string reasonOf(const HttpReply& reply)
{
    constexpr std::size_t LONGEST_REASON = 200;
    const std::string_view body = trimmed(asText(reply.body));
    const bool isReason = !body.empty() && body.size() <= LONGEST_REASON && body.find_first_of("<\n") == body.npos;
    return isReason ? std::string(body) : reply.error;
}

} // namespace

void DataIOPHP::save(const std::string& url, const XmlElement& element)
{
    const std::string text = element.toString();
    dtrace(text);
    dtrace("PHP save xml", url, scriptPath_);
    fetch({.url = scriptPath_,
           .method = "POST",
           .headers = {{"Content-Type", "application/xml; charset=utf-8"}},
           .body = toBytes(text)},
          {this, [this, url](const HttpReply& reply) { answered(url, reply); }});
}

void DataIOPHP::answered(const std::string& url, const HttpReply& reply)
{
    if (reply.ok())
        dtrace("PHP save complete");
    else
        emit(StorageEvent::SAVE_FAILED, url, reasonOf(reply));
}

} // namespace glimmora
