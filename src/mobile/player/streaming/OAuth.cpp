/*
 * Signs a request's parameters with HMAC-SHA1 from a consumer's key and secret. oauthSigned adds
 * the key, a new nonce and the time, has oauthSignature work over the whole set, and appends the
 * result. The receiver must arrive at the same base text, so the encoding, the sorting and the
 * joining cannot be changed on this side alone.
 */
#include "mobile/player/streaming/OAuth.h"

#include "foundation/text/Strings.h"
#include "platform/System.h"
#include "runtime/core/Run.h"

#include <boost/beast/core/detail/base64.hpp>
#include <boost/beast/core/detail/sha1.hpp>
#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include <algorithm>

namespace glimmora {
namespace {

namespace beast = boost::beast::detail;

/// The service writes a character beyond ASCII as its 16-bit code, and not byte by byte.
std::string percentEncoded(std::string_view text)
{
    std::string encoded;
    // Malformed UTF-8 is replaced first, as the conversion would throw on it. U+00E9 becomes %E9
    // and U+4F60 becomes %4F60, while a character beyond 16 bits gives two such groups, one for
    // each surrogate.
    for (const char16_t code : utf8::utf8to16(utf8::replace_invalid(text))) {
        if (code < 0x80)
            encoded += encodeUriComponent(std::string(1, static_cast<char>(code)), URI_UNRESERVED);
        else
            encoded += fmt::format("%{:02X}", unsigned{code});
    }
    return encoded;
}

std::string sha1(std::string_view text)
{
    beast::sha1_context context;
    beast::init(context);
    beast::update(context, text.data(), text.size());
    std::string digest(beast::sha1_context::digest_size, '\0');
    beast::finish(context, digest.data());
    return digest;
}

/// As in RFC 2104.
std::string hmacSha1(std::string key, const std::string& message)
{
    constexpr char INNER_PAD = 0x36, OUTER_PAD = 0x5C;
    // Either way the key ends up exactly one block long: a longer one shrinks to its digest, and
    // then zero bytes fill the rest.
    if (key.size() > beast::sha1_context::block_size)
        key = sha1(key);
    key.resize(beast::sha1_context::block_size);

    const auto padded = [&key](char pad) {
        std::string block = key;
        for (char& byte : block)
            byte ^= pad;
        return block;
    };
    return sha1(padded(OUTER_PAD) + sha1(padded(INNER_PAD) + message));
}

std::string base64(std::string_view bytes)
{
    // The size counts the padding as well, so a digest of 20 bytes fills 28 characters.
    std::string text(beast::base64::encoded_size(bytes.size()), '\0');
    beast::base64::encode(text.data(), bytes.data(), bytes.size());
    return text;
}

/// 128 unpredictable bits, written like a UUID.
std::string freshNonce()
{
    std::string digits;
    for (int word = 0; word < 4; ++word)
        digits += fmt::format("{:08x}", platform().system().entropy());
    // The positions are those in the finished text, since each dash shifts what follows. They must
    // be inserted in rising order, and turn 32 digits into 36 characters.
    for (const std::size_t dash : {8, 13, 18, 23})
        digits.insert(dash, "-");
    return digits;
}

} // namespace

std::string oauthSignature(std::string_view method, std::string_view address, const UrlVariables& parameters,
                           std::string_view consumerSecret)
{
    std::vector<std::string> items;
    for (const auto& [name, value] : parameters)
        items.push_back(percentEncoded(name) + "=" + percentEncoded(value));
    // Sorting makes the result independent of the order in which the parameters were added.
    std::sort(items.begin(), items.end());

    // The joined items are encoded a second time, so a space in a value is %20 in its item and
    // %2520 here.
    const std::string base = join({upperCase(method), percentEncoded(address), percentEncoded(join(items, "&"))}, "&");
    // The "&" stays although no token secret follows it, because it is part of the key.
    return base64(hmacSha1(percentEncoded(consumerSecret) + "&", base));
}

UrlVariables oauthSigned(std::string_view method, std::string_view address, UrlVariables parameters,
                         const OAuthConsumer& consumer)
{
    const std::int64_t seconds = platform().system().millisecondsSinceEpoch() / 1000;
    parameters.emplace_back("oauth_consumer_key", consumer.key);
    parameters.emplace_back("oauth_nonce", freshNonce());
    parameters.emplace_back("oauth_timestamp", fmt::format("{:010}", seconds));
    parameters.emplace_back("oauth_signature_method", "HMAC-SHA1");
    // Computed before it is appended, so the signature does not cover itself. A parameter added
    // after this point would be unsigned.
    parameters.emplace_back("oauth_signature", oauthSignature(method, address, parameters, consumer.secret));
    return parameters;
}

} // namespace glimmora
