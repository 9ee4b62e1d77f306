/*
 * Requests a text, tries once more if the first attempt fails, and decides what kind of content
 * came back. Each request is an object that a shared set holds from its start to its final reply,
 * since the caller receives no handle to it. The reply is then offered to the caller's `cast`, to
 * the XML parser or to the decoder of URL variables, with unescaped text as the fallback.
 */
#include "foundation/content/FileHttp.h"

#include "foundation/text/Strings.h"
#include "foundation/text/Unescape.h"
#include "foundation/xml/XmlParser.h"
#include "runtime/core/Random.h"
#include "runtime/core/Requests.h"
#include "runtime/core/Run.h"

#include <algorithm>
#include <set>

namespace glimmora {

namespace {

/// Whether there is a start or end tag without attributes anywhere in it.
bool containsTag(std::string_view text)
{
    // Spaces, quotes and "=" are left out, which is what rules out attributes: "</a>" counts, but
    // a tag with a space after its name does not.
    constexpr std::string_view IN_TAG = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_\\/";
    // If the scan below runs off the end, `at` is npos, and a search from there finds nothing,
    // which ends the loop.
    for (std::size_t at = 0; (at = text.find('<', at)) != text.npos;) {
        at = text.find_first_not_of(IN_TAG, at + 1);
        if (at != text.npos && text[at] == '>')
            return true;
    }
    return false;
}

// Each piece between "&" needs its own "=": "a=1&b=2" passes, "a=1&b" does not.
bool isVariables(std::string_view text)
{
    const auto pairs = split(text, '&');
    return std::all_of(pairs.begin(), pairs.end(), [](auto pair) { return pair.find('=') != pair.npos; });
}

/// One request, from its first attempt until its callback has run.
class Access : public Owner {
public:
    static constexpr int MAX_ATTEMPTS = 2;

    static inline std::set<std::shared_ptr<Access>> underWay;

    static void start(const std::string& address, bool post, FileOptions options)
    {
        const auto access = make<Access>(address, post, std::move(options));
        // Inserted before sending, so that a reply that comes at once finds the entry to remove.
        // The other order would leave a finished request in the set.
        underWay.insert(access);
        access->send(address);
    }

    Access(const std::string& address, bool post, FileOptions options)
        : retryAddress_(withQuery(address, {{"cacheBusting", std::to_string(randomInt(0, MAX_CACHE_BUSTER))}})),
          post_(post), options_(std::move(options))
    {
    }

private:
    static constexpr int MAX_CACHE_BUSTER = 900'000'000;

    void send(const std::string& address)
    {
        HttpRequest request{.url = address, .method = post_ ? "POST" : "GET"};
        if (!options_.vars.empty() && post_) {
            request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
            request.body = toBytes(encodeVariables(options_.vars));
        } else if (!options_.vars.empty()) {
            request.url = withQuery(address, options_.vars);
        }
        fetch(std::move(request), {this, &Access::answered}, {this, &Access::progressed});
    }

    void progressed(std::size_t loaded, std::size_t total)
    {
        // A total of 0 is reported as 1, which avoids a division by zero, and the cap covers more
        // bytes than announced. 50 of 200 gives 0.25.
        options_.onProgress(total == 0 ? 1 : std::min(1.0, static_cast<double>(loaded) / static_cast<double>(total)));
    }

    void answered(const HttpReply& reply)
    {
        // The count rises only on a failed outcome: the first failure makes it 1 and sends again,
        // the second makes it 2 and falls through. Other replies that are not ok are not repeated
        // and give the empty result.
        if (reply.outcome == HttpReply::Outcome::Failed && ++attempt_ < MAX_ATTEMPTS) {
            send(retryAddress_);
            return;
        }
        underWay.erase(share(*this));
        options_.onComplete(reply.ok() ? interpret(asText(reply.body)) : FileResult());
    }

    FileResult interpret(std::string_view text) const
    {
        // The `cast` comes first and rules out the detection below. A throw from it or from the
        // parser ends in the same fallback, the unescaped text.
        try {
            if (options_.cast)
                return FileResult(std::in_place_type<std::any>, options_.cast(unescape(text)));
            if (containsTag(text))
                return parseXmlDocument(text);
        } catch (const std::exception&) {
            return unescape(text);
        }
        return isVariables(text) ? FileResult(decodeVariables(text)) : FileResult(unescape(text));
    }

    std::string retryAddress_;
    bool post_;
    FileOptions options_;
    int attempt_ = 0;
};

// Drops the set's hold on requests that are still waiting when a run ends.
const ResetAfterRun resetRequests{[] { Access::underWay.clear(); }};

} // namespace

void FileHttp::GET(const std::string& address, FileOptions options)
{
    Access::start(address, false, std::move(options));
}

void FileHttp::POST(const std::string& address, FileOptions options)
{
    Access::start(address, true, std::move(options));
}

} // namespace glimmora
