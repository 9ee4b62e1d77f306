/*
 * Writes a document's text to the file that its address names without the query. Each write is
 * held in a list until its reply arrives, and only a failure is announced.
 */
#include "foundation/storage/DataIOLocal.h"

#include "foundation/diagnostics/Trace.h"
#include "runtime/core/Run.h"

namespace glimmora {

void DataIOLocal::save(const std::string& url, const XmlElement& element)
{
    const std::string path = pathOf(url);
    dtrace(path);

    // The slot comes first so that the callback can hold its iterator, which stays valid while
    // other saves are added or erased.
    const auto write = writes_.emplace(writes_.end());
    const Callback<HttpReply> onWritten{this, [this, write, path](const HttpReply& reply) {
                                            writes_.erase(write);
                                            if (!reply.ok())
                                                emit(StorageEvent::SAVE_FAILED, path, reply.error);
                                        }};
    *write = platform().network().writeApplicationFile(path, toBytes(element.toString()), onWritten);
}

} // namespace glimmora
