#pragma once

#include "foundation/storage/StorageEvent.h"
#include "foundation/xml/XmlElement.h"
#include "runtime/core/EventDispatcher.h"

#include <optional>

namespace glimmora {

/// Where documents are kept. It sends Event::COMPLETE after a load, and a StorageEvent after a failure.
class IDataIO : public EventDispatcher {
public:
    virtual void init(const std::string& url) = 0;
    virtual void save(const std::string& url, const XmlElement& element) = 0;
    virtual void load(const std::string& url) = 0;
    /// The text that was loaded last.
    virtual std::optional<std::string> data() const = 0;
};

} // namespace glimmora
