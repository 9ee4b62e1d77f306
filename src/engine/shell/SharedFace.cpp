/*
 * Asks the image server for one picture by its key and keeps it decoded. The request runs in the
 * background, with `arrived` ending what `load` began.
 */
#include "engine/shell/SharedFace.h"

#include "platform/Options.h"
#include "runtime/core/Run.h"
#include "runtime/core/Url.h"

namespace glimmora {

namespace {

constexpr std::size_t LONGEST_KEY = 64;
/// The whole start-up waits for this picture, and can do without it.
constexpr double TIMEOUT = 10;

} // namespace

bool SharedFace::isKey(std::string_view text)
{
    // Text passes only if encoding leaves it unchanged: "a/b" would come back as "a%2Fb", and so
    // is no key.
    return !text.empty() && text.size() <= LONGEST_KEY && encodeUriComponent(text, "-_") == text;
}

void SharedFace::load(const std::string& key, Callback<> onDone)
{
    std::string server = platform().options().imageServer;
    if (!isKey(key) || server.empty())
        return onDone();
    if (!server.ends_with('/'))
        server += '/';
    // Stored before the request goes out, because `arrived` calls it.
    onDone_ = std::move(onDone);
    keyLoader_ = platform().network().send({.url = server + "processed/" + key + ".png", .timeout = TIMEOUT},
                                           Callback<HttpReply>(this, &SharedFace::arrived));
}

void SharedFace::arrived(const HttpReply& reply)
{
    if (reply.ok())
        deeplinkImage = Picture::decode(reply.body);
    keyLoader_ = nullptr;
    onDone_();
}

} // namespace glimmora
