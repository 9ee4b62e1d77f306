/*
 * Collects form parts as one string and closes it when it is put into a request. With the boundary
 * b, each part opens with --b and the body ends in --b--.
 */
#include "capture/social/FormData.h"

#include <fmt/format.h>

namespace glimmora {

void FormData::addText(std::string_view name, std::string_view text)
{
    parts_ += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"\r\n\r\n{}\r\n", boundary_, name, text);
}

void FormData::addFile(std::string_view name, std::string_view fileName, std::string_view type, ByteView content)
{
    parts_ += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"; filename=\"{}\"\r\n"
                          "Content-Type: {}\r\n\r\n{}\r\n",
                          boundary_, name, fileName, type, asText(content));
}

void FormData::putInto(HttpRequest& request) const
{
    request.method = "POST";
    request.headers.emplace_back("Content-Type", "multipart/form-data; boundary=" + boundary_);
    // The closing line goes into the request's copy alone, so parts_ stays open for more.
    request.body = toBytes(parts_ + "--" + boundary_ + "--\r\n");
}

} // namespace glimmora
