/*
 * Looks up a file's type by its extension alone, without opening it. FileSender sends the name as
 * Content-Type and uses the flag to decide whether gzip may be tried.
 */
#include "server/http/ContentType.h"

#include <boost/algorithm/string/case_conv.hpp>

#include <map>
#include <string>

namespace glimmora::server {

ContentType contentTypeOf(const std::filesystem::path& file)
{
    // Built once, on the first call, and only read afterwards, so threads may share it. Keys must
    // be lower case and keep their dot.
    static const std::map<std::string, ContentType> TYPES = {
        {".css", {"text/css; charset=utf-8", true}},
        {".gif", {"image/gif"}},
        {".html", {"text/html; charset=utf-8", true}},
        {".ico", {"image/x-icon"}},
        {".jpeg", {"image/jpeg"}},
        {".jpg", {"image/jpeg"}},
        {".js", {"text/javascript; charset=utf-8", true}},
        {".json", {"application/json", true}},
        {".mjs", {"text/javascript; charset=utf-8", true}},
        {".mp3", {"audio/mpeg"}},
        {".mtl", {"model/mtl", true}},
        {".obj", {"model/obj", true}},
        {".ogg", {"audio/ogg"}},
        {".otf", {"font/otf", true}},
        {".png", {"image/png"}},
        {".svg", {"image/svg+xml", true}},
        {".txt", {"text/plain; charset=utf-8", true}},
        {".wasm", {"application/wasm", true}},
        {".wav", {"audio/wav"}},
        {".xml", {"application/xml", true}},
    };
    // Only the last extension counts: "A.PNG" is found as ".png", while "a.tar.gz" is looked up as
    // ".gz" and gets the fallback.
    const auto found = TYPES.find(boost::to_lower_copy(file.extension().string()));
    return found == TYPES.end() ? ContentType{"application/octet-stream"} : found->second;
}

} // namespace glimmora::server
