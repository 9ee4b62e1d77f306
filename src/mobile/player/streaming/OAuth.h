#pragma once

#include "runtime/core/Url.h"

namespace glimmora {

/// Who asks, in OAuth 1.0.
struct OAuthConsumer {
    std::string key;
    std::string secret;
};

/// The HMAC-SHA1 signature of a request without a token, in Base64. `address` has no query.
std::string oauthSignature(std::string_view method, std::string_view address, const UrlVariables& parameters,
                           std::string_view consumerSecret);

/// `parameters` with the consumer's key, a fresh nonce, the time and the signature over all of these.
UrlVariables oauthSigned(std::string_view method, std::string_view address, UrlVariables parameters,
                         const OAuthConsumer& consumer);

} // namespace glimmora
