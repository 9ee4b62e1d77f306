/*
 * Turns a path into a full response: it opens the file, takes its facts from the descriptor, and
 * weighs them against the request's headers. The range is settled before gzip, and gzip before the
 * tag, as each depends on the one before. A HEAD request takes the same path, so its response
 * carries the body whose size becomes the announced length.
 */
#include "server/http/FileSender.h"

#include "server/http/ByteRange.h"
#include "server/http/ContentType.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace glimmora::server {
namespace {

constexpr std::uint64_t LARGEST_TO_COMPRESS = 32 << 20;

bool acceptsGzip(const Request& request)
{
    std::string header = boost::to_lower_copy(std::string(request.header("accept-encoding")));
    std::erase(header, ' ');
    std::istringstream codings(header);
    constexpr std::string_view WEIGHTED = "gzip;q=";
    for (std::string coding; std::getline(codings, coding, ',');) {
        // "gzip;q=0" is a refusal, so a weight must be above zero. Spaces are gone by now, so
        // "gzip; q=0.5" passes too.
        if (coding == "gzip" || (coding.starts_with(WEIGHTED) && std::strtod(&coding[WEIGHTED.size()], nullptr) > 0))
            return true;
    }
    return false;
}

std::string entityTag(const struct stat& file, bool gzipped)
{
    // The gzipped form needs a tag of its own, since a strong tag stands for exact bytes.
    return fmt::format("\"{:x}.{:x}-{:x}{}\"", file.st_mtim.tv_sec, file.st_mtim.tv_nsec, file.st_size,
                       gzipped ? "-gzip" : "");
}

std::optional<ByteRange> wantedRange(const Request& request, const struct stat& file)
{
    // A client that holds a part of an older version needs the whole of this one.
    const std::string_view heldVersion = request.header("if-range");
    // Ranges are cut from the plain bytes, so the tag of a gzipped copy does not match and the
    // whole file is sent.
    if (!heldVersion.empty() && heldVersion != entityTag(file, false))
        return std::nullopt;
    return parseRange(request.header("range"), static_cast<std::uint64_t>(file.st_size));
}

} // namespace

Response FileSender::send(const Request& request, const std::filesystem::path& path)
{
    // Length, tag and bytes all come from one open file, so they agree even while it is being replaced.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!file && (errno == EMFILE || errno == ENFILE || errno == ENOMEM))
        return Response::busy(); // The file may well be there.
    struct stat facts = {};
    // O_NONBLOCK keeps open() from waiting on a pipe without a writer; this check then turns away
    // pipes, folders and devices.
    if (!file || ::fstat(file.get(), &facts) != 0 || !S_ISREG(facts.st_mode))
        return Response::notFound();

    const auto size = static_cast<std::uint64_t>(facts.st_size);
    const ContentType type = contentTypeOf(path);
    const auto range = wantedRange(request, facts);
    // A range counts bytes of the plain file, so it rules gzip out. A malformed one leaves range
    // empty, and gzip stays possible.
    const bool gzipped = type.compressible && !range && size <= LARGEST_TO_COMPRESS && acceptsGzip(request);
    const std::string tag = entityTag(facts, gzipped);

    Response response;
    response.headers = {
        {"Content-Type", type.name}, {"ETag", tag}, {"Cache-Control", "no-cache"}, {"Accept-Ranges", "bytes"}};
    // Set even when this answer is plain, so that a cache keeps the two forms apart.
    if (type.compressible)
        response.headers["Vary"] = "Accept-Encoding";

    const std::string_view heldVersions = request.header("if-none-match");
    // The tag is sought with its quotes, so a plain tag is not found inside its "-gzip" form.
    if (heldVersions == "*" || heldVersions.find(tag) != std::string_view::npos) {
        response.status = Status::NOT_MODIFIED;
    } else if (gzipped) {
        response.headers["Content-Encoding"] = "gzip";
        response.body = cache_.compressed(path, tag, Body(std::move(file), 0, size));
    } else if (!range) {
        response.body = Body(std::move(file), 0, size);
    } else if (range->size == 0) {
        response.status = Status::RANGE_NOT_SATISFIABLE;
        response.headers["Content-Range"] = fmt::format("bytes */{}", size);
    } else {
        response.status = Status::PARTIAL_CONTENT;
        response.headers["Content-Range"] =
            fmt::format("bytes {}-{}/{}", range->offset, range->offset + range->size - 1, size);
        response.body = Body(std::move(file), range->offset, range->size);
    }
    return response;
}

} // namespace glimmora::server
