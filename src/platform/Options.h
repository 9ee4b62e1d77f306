/*
 * Carries the start-up settings as plain strings, with a table that ties a setting to its outside
 * spellings. Code that walks OPTION_FIELDS can match a name or a flag and store the value through
 * the row's member pointer, so it needs no branch for each setting.
 */
#pragma once

#include <array>
#include <string>

namespace glimmora {

/// What whoever starts the program may configure. An empty service address means that there is no such service.
struct Options {
    std::string shareKey;
    std::string imageServer;
    std::string socialSite;
    std::string socialApi;
    std::string socialAppId;
    std::string streamingApi;
    std::string streamingClientId;
    std::string streamingClientSecret;
    std::string analyticsUrl;
    std::string analyticsAccount;
};

struct OptionField {
    const char* name; ///< in the embedding call
    const char* flag; ///< on the command line
    // Selects the string in whichever Options object it is applied to: with the row for
    // "--image-server", `options.*field.member` is `options.imageServer`.
    std::string Options::*member;
    const char* help;
};

// The array takes its length from the rows. A new setting needs a row here as well as its string
// above, since nothing ties the two together.
inline constexpr std::array OPTION_FIELDS{
    OptionField{"shareKey", "--share-key", &Options::shareKey, "Key of a shared face to show"},
    OptionField{"imageServer", "--image-server", &Options::imageServer, "Base address of the image server"},
    OptionField{"socialSite", "--social-site", &Options::socialSite, "Base address of the social network's pages"},
    OptionField{"socialApi", "--social-api", &Options::socialApi, "Base address of the social network's API"},
    OptionField{"socialAppId", "--social-app-id", &Options::socialAppId, "Application id at the social network"},
    OptionField{"streamingApi", "--streaming-api", &Options::streamingApi, "Base address of the streaming service"},
    OptionField{"streamingClientId", "--streaming-client-id", &Options::streamingClientId, "Client id there"},
    OptionField{"streamingClientSecret", "--streaming-client-secret", &Options::streamingClientSecret, "Its secret"},
    OptionField{"analyticsUrl", "--analytics-url", &Options::analyticsUrl, "Address of a Matomo tracking endpoint"},
    OptionField{"analyticsAccount", "--analytics-account", &Options::analyticsAccount, "Site id there"},
};

} // namespace glimmora
