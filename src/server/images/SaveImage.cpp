/*
 * Checks an upload, stores it as a new face or as the thumbnail of an existing one, and answers in
 * JSON either way. The query is judged first and the picture decoded last, so a request for a
 * wrong place costs no decoding. Nothing is written until every check has passed.
 */
#include "server/images/SaveImage.h"

#include "server/images/PngCheck.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace glimmora::server {
namespace {

constexpr std::uint32_t LONGEST_SIDE = 2048;

Response reply(Status status, const nlohmann::json& members)
{
    return Response::text(status, members.dump(), "application/json");
}

Response stored(std::string_view key)
{
    return reply(Status::OK, {{"success", true}, {"key", key}});
}

Response refused(Status status, std::string_view reason)
{
    return reply(status, {{"success", false}, {"error", reason}});
}

// Exactly one character, so a missing style and "03" both fail.
bool isLifestyleIndex(std::string_view style)
{
    return style.size() == 1 && style[0] >= '0' && style[0] <= '3';
}

} // namespace

Response saveImage(const Request& request, const ImageStore& store)
{
    const std::string_view directory = request.parameter("dir");
    const std::string_view key = request.parameter("key");
    const bool isFace = directory == ImageStore::FACES;

    if (!isLifestyleIndex(request.parameter("style")))
        return refused(Status::BAD_REQUEST, "The style must be 0 to 3.");
    if (!isFace && directory != ImageStore::THUMBNAILS)
        return refused(Status::BAD_REQUEST, "There is no such directory.");
    if (isFace && !key.empty())
        return refused(Status::BAD_REQUEST, "The server chooses the key of a face.");
    // An empty or ill-formed key fails here too. A thumbnail's key that gets past this is plain
    // ASCII, fit for a file name and for the JSON reply.
    if (!isFace && !store.hasFace(key))
        return refused(Status::NOT_FOUND, "No face has that key.");
    if (!isValidPng(request.body, LONGEST_SIDE))
        return refused(Status::BAD_REQUEST,
                       fmt::format("The body must be a PNG of at most {} pixels a side.", LONGEST_SIDE));

    if (isFace)
        return stored(store.addFace(request.body));
    // The store decides who came first: of two uploads for one face that both got this far, one is
    // kept and the other gets 409.
    if (!store.addThumbnail(key, request.body))
        return refused(Status::CONFLICT, "That face has a thumbnail already.");
    return stored(key);
}

} // namespace glimmora::server
