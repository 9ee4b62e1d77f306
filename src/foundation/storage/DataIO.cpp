/*
 * Fetches a document's text by its address and announces the outcome as an event. The text is
 * stored before COMPLETE goes out, so a listener can read it through data().
 */
#include "foundation/storage/DataIO.h"

#include "foundation/diagnostics/Trace.h"
#include "runtime/core/Requests.h"

#include <stdexcept>

namespace glimmora {

void DataIO::init(const std::string& url)
{
    url_ = url;
    dtrace("initiating data file: ", url);
    load(url);
}

void DataIO::save(const std::string&, const XmlElement&)
{
    throw std::logic_error(
        "This is a base class that cannot save. Use the appropriate subclass (e.g. DataIOLocal or DataIOPHP)");
}

void DataIO::load(const std::string& url)
{
    // The callback keeps its own copy of the address, which the reply needs later.
    fetch({.url = url}, {this, [this, url](const HttpReply& reply) { arrived(url, reply); }});
}

void DataIO::arrived(const std::string& url, const HttpReply& reply)
{
    if (!reply.ok()) {
        // A failed load leaves the text of the previous one in data_.
        emit(StorageEvent::LOAD_FAILED, url, reply.error, reply.missing());
        return;
    }
    data_ = asText(reply.body);
    emit(Event::COMPLETE);
}

} // namespace glimmora
