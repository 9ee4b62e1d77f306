#pragma once

#include "foundation/storage/DataIOPHP.h"

#include <list>

namespace glimmora {

/// Saves over the document's file in the application folder. A save that fails leaves the old file whole.
class DataIOLocal : public DataIOPHP {
public:
    void save(const std::string& url, const XmlElement& element) override;

private:
    std::list<PendingPtr> writes_;
};

} // namespace glimmora
