#pragma once

#include "foundation/binding/Data.h"

namespace glimmora {

/// A clipboard with room for one record. It holds the record itself, so later edits show in what is pasted.
struct DataSelecter {
    static std::shared_ptr<Data> data;

    static void select(std::shared_ptr<Data> record) { data = std::move(record); }
};

} // namespace glimmora
