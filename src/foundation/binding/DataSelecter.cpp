/*
 * Defines the clipboard's one shared record and the reset that empties it.
 */
#include "foundation/binding/DataSelecter.h"

#include "runtime/core/Run.h"

namespace glimmora {

std::shared_ptr<Data> DataSelecter::data;

namespace {
const ResetAfterRun reset{[] { DataSelecter::data = nullptr; }};
}

} // namespace glimmora
