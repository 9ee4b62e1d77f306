/*
 * Compresses a file in memory and keeps the result until a request brings another version string.
 * mutex_ is held only for the lookup, an entry's own mutex through the compression. The bytes are
 * shared with the Body handed out, so a response still being sent keeps its copy when the entry is
 * replaced.
 */
#include "server/http/GzipCache.h"

#define ZLIB_CONST
#include <zlib.h>

#include <stdexcept>

namespace glimmora::server {
namespace {

// Adding 16 makes zlib write a gzip header and trailer in place of its own.
constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;

std::string gzip(const std::string& bytes)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::bad_alloc();
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> release(&stream, deflateEnd);

    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw std::runtime_error("Cannot compress a file");
    return packed.substr(0, stream.total_out);
}

} // namespace

Body GzipCache::compressed(const std::string& file, const std::string& version, Body contents)
{
    // Requests for one file wait for the first to compress it; those for others go on.
    Entry& entry = entryOf(file);
    const std::lock_guard lock(entry.mutex);
    if (entry.version != version) {
        entry.bytes = std::make_shared<const std::string>(gzip(contents.take(contents.size())));
        // Set last: if reading or compressing throws, the old version stays and the next request
        // tries again.
        entry.version = version;
    }
    return Body(entry.bytes);
}

GzipCache::Entry& GzipCache::entryOf(const std::string& file)
{
    const std::lock_guard lock(mutex_);
    // A map's references survive later insertions, and nothing is erased, so the entry can be used
    // after mutex_ is released.
    return entries_[file];
}

} // namespace glimmora::server
