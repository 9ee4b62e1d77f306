#pragma once

#include "foundation/binding/Data.h"
#include "foundation/storage/IDataIO.h"
#include "runtime/core/Factory.h"

namespace glimmora {

/// A record that is a document of its own, and loads and saves itself, one load at a time.
/// It sends Event::COMPLETE once it has loaded. A failure is reported as an error and sent as a StorageEvent.
class NetData : public Data, public EventDispatcher {
public:
    /// The back-end of every document made from now on: `NetData::ioClass = classOf<DataIOLocal>`.
    static Factory<IDataIO> ioClass;

    /// The address given last, which is what an empty one stands for.
    const std::string& url() const { return url_; }

    void load(const std::string& url = {});
    /// Loads the document, or writes it from the record as it stands if there is no such file.
    void init(const std::string& url);
    /// `appendFileNode` adds an element "file" that names the address.
    void save(const std::string& url = {}, bool appendFileNode = false);

    Property property(std::string_view fieldName) override;

protected:
    /// Throws if no back-end has been chosen.
    explicit NetData(const FieldTable& table, std::string tagName = {});

private:
    void onLoaded();
    void onLoadFailed(const StorageEvent& failure);
    void fail(const StorageEvent& failure);

    std::shared_ptr<IDataIO> io_;
    std::string url_;
    bool writeIfMissing_ = false;
};

} // namespace glimmora
