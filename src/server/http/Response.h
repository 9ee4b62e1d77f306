#pragma once

#include "server/http/Body.h"

#include <map>
#include <string>

namespace glimmora::server {

enum class Status {
    OK = 200,
    NO_CONTENT = 204,
    PARTIAL_CONTENT = 206,
    NOT_MODIFIED = 304,
    BAD_REQUEST = 400,
    FORBIDDEN = 403,
    NOT_FOUND = 404,
    METHOD_NOT_ALLOWED = 405,
    CONFLICT = 409,
    CONTENT_TOO_LARGE = 413,
    RANGE_NOT_SATISFIABLE = 416,
    HEADERS_TOO_LARGE = 431,
    INTERNAL_ERROR = 500,
    SERVICE_UNAVAILABLE = 503,
};

/// An answer. The connection adds its length, and leaves out the body where the request was a HEAD.
struct Response {
    Status status = Status::OK;
    std::map<std::string, std::string> headers;
    Body body;

    /// An answer made for one request, which nobody may cache.
    static Response text(Status status, std::string text, const char* type = "text/plain; charset=utf-8")
    {
        return {status, {{"Content-Type", type}, {"Cache-Control", "no-store"}}, Body(std::move(text))};
    }

    static Response notFound() { return text(Status::NOT_FOUND, "There is no such file."); }

    /// Word that the server lacks the room for this request just now, and when to ask again.
    static Response busy()
    {
        Response response = text(Status::SERVICE_UNAVAILABLE, "The server is busy. Please try again shortly.");
        response.headers["Retry-After"] = "2";
        return response;
    }

    /// Lets the scripts of other sites read this answer.
    void allowAnyOrigin()
    {
        headers["Access-Control-Allow-Origin"] = "*";
        headers["Access-Control-Expose-Headers"] = "Accept-Ranges, Content-Encoding, Content-Range";
    }
};

} // namespace glimmora::server
