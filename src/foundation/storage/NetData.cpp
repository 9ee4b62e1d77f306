/*
 * Lets a record load and save itself through a back-end that the constructor makes from ioClass.
 * Replies come back as events: loaded text is parsed into the record before COMPLETE goes out, and
 * failures end in fail. The last address is remembered, so later calls may omit it.
 */
#include "foundation/storage/NetData.h"

#include "foundation/diagnostics/Trace.h"
#include "foundation/storage/DataIONull.h"
#include "foundation/xml/XmlParser.h"
#include "runtime/core/Run.h"

namespace glimmora {

Factory<IDataIO> NetData::ioClass;

namespace {
const ResetAfterRun reset{[] { NetData::ioClass = nullptr; }};
}

NetData::NetData(const FieldTable& table, std::string tagName) : Data(table, std::move(tagName))
{
    if (!ioClass)
        ioClass = classOf<DataIONull>;
    io_ = ioClass();
    io_->on(Event::COMPLETE, this, &NetData::onLoaded);
    io_->on(StorageEvent::LOAD_FAILED, this, &NetData::onLoadFailed);
    io_->on(StorageEvent::SAVE_FAILED, this, &NetData::fail);
}

void NetData::load(const std::string& url)
{
    if (!url.empty())
        url_ = url;
    io_->load(url_);
}

void NetData::init(const std::string& url)
{
    // Stays set, so a later load of a missing file writes it too.
    writeIfMissing_ = true;
    load(url);
}

void NetData::save(const std::string& url, bool appendFileNode)
{
    if (!url.empty())
        url_ = url;
    XmlElement element = composeXML();
    // The extra node goes into the composed element only, and the record itself is unchanged.
    if (appendFileNode)
        element.children.push_back({.name = "file", .attributes = {{"name", url_}}});
    io_->save(url_, element);
}

Property NetData::property(std::string_view fieldName)
{
    if (fieldName == "url")
        return {[this] { return Value(url_); }, {}};
    return Data::property(fieldName);
}

void NetData::onLoaded()
{
    dtrace(url_, "found and loaded");
    try {
        parseXML(parseXmlDocument(io_->data().value_or("")));
    } catch (const XmlError& error) {
        // This bypasses onLoadFailed, so a file that exists but cannot be parsed is not
        // overwritten, even after init.
        fail({StorageEvent::LOAD_FAILED, url_, error.what()});
        return;
    }
    emit(Event::COMPLETE);
}

void NetData::onLoadFailed(const StorageEvent& failure)
{
    dtrace(url_, "not found, initializing");
    if (writeIfMissing_ && failure.missing) {
        // COMPLETE follows without waiting for the save to succeed; a failed save is announced
        // separately.
        save();
        emit(Event::COMPLETE);
    } else {
        fail(failure);
    }
}

void NetData::fail(const StorageEvent& failure)
{
    reportError(failure.message);
    dispatchEvent(failure);
}

} // namespace glimmora
