/*
 * Turns an address into a relative path within the application folder, and builds the replies for
 * requests. The path is resolved purely as text, name by name, without looking at the disk.
 */
#include "backends/common/Addresses.h"

#include <algorithm>

namespace glimmora {

std::optional<std::string> applicationPath(std::string_view url)
{
    std::string rest(url.substr(0, url.find('?')));
    std::replace(rest.begin(), rest.end(), '\\', '/');
    if (rest.starts_with('/') || rest.find(':') < rest.find('/') || rest.find('\0') != std::string::npos)
        return std::nullopt;

    std::string path;
    for (std::size_t from = 0; from < rest.size();) {
        const std::size_t to = std::min(rest.find('/', from), rest.size());
        const std::string name = rest.substr(from, to - from);
        from = to + 1;
        if (name == "..") {
            if (path.empty())
                return std::nullopt;
            // Each name is stored with a slash before it, so "/a/b" shrinks to "/a", and "/a" to
            // nothing.
            path.erase(path.rfind('/'));
        } else if (!name.empty() && name != ".") {
            path += '/' + name;
        }
    }
    // Nothing is left of "." or "a/..", which name the folder itself and no file.
    if (path.empty())
        return std::nullopt;
    return path.substr(1);
}

HttpReply replyWithStatus(int status, Bytes body)
{
    if (status >= 200 && status < 300)
        return {HttpReply::Outcome::Ok, status, std::move(body)};
    return {HttpReply::Outcome::Failed, status, std::move(body), "status " + std::to_string(status)};
}

HttpReply failedReply(std::string why)
{
    return {.error = std::move(why)};
}

HttpReply refusedReply()
{
    return {.outcome = HttpReply::Outcome::Refused, .error = "neither a web address nor an application file"};
}

} // namespace glimmora
