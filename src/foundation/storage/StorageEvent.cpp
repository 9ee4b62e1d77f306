/*
 * Composes the message of a storage failure, such as "Could not save a.xml: timeout" for the
 * address "a.xml?x=1".
 */
#include "foundation/storage/StorageEvent.h"

namespace glimmora {

StorageEvent::StorageEvent(Type type, std::string_view url, std::string_view reason, bool missing)
    : Event(type), missing(missing)
{
    message = (type == LOAD_FAILED ? "Could not load " : "Could not save ") + pathOf(url) + ": " + std::string(reason);
}

} // namespace glimmora
