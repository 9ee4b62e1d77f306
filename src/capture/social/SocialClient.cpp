/*
 * Logs in through a web dialog, keeps the token that comes back and sends it with each API
 * request. Login checks the answer before any token is stored; posts and album lists then share
 * send, which adds the token and drops it when the service answers 401. Callers get plain results,
 * a flag or a list, and ask hasToken to learn whether a new login is needed.
 */
#include "capture/social/SocialClient.h"

#include "capture/common/JsonReply.h"
#include "capture/common/ServiceAddresses.h"
#include "capture/social/FormData.h"
#include "platform/System.h"
#include "runtime/core/Requests.h"
#include "runtime/core/Run.h"
#include "runtime/core/Url.h"
#include "runtime/picture/Picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace glimmora {

namespace {

constexpr int JPEG_QUALITY = 95;
constexpr int UNAUTHORISED = 401;
constexpr double POST_TIMEOUT = 30, ALBUMS_TIMEOUT = 5;
/// What a bearer token may hold besides letters and digits. Anything else could break out of its header.
constexpr std::string_view TOKEN_MARKS = "-._~+/=|";

/// 128 bits, as hex digits.
std::string unguessable()
{
    System& system = platform().system();
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", system.entropy(), system.entropy(), system.entropy(),
                       system.entropy());
}

/// The token in a login's answer. Empty unless the answer belongs to this very login and grants all that was asked.
std::string grantedToken(std::string_view answer, const std::string& state, const std::vector<std::string>& permissions)
{
    // Where a field is repeated, the map keeps the first.
    const UrlVariables variables = decodeVariables(answer);
    std::map<std::string, std::string> fields(variables.begin(), variables.end());

    // The scope is named only where it may differ from the one asked for.
    if (const auto scope = fields.find("scope"); scope != fields.end()) {
        // Spaces at both ends and in place of commas let whole names be matched.
        // "publish_stream,user_photos" becomes " publish_stream user_photos ", in which " photos "
        // is not found.
        std::string granted = " " + scope->second + " ";
        std::replace(granted.begin(), granted.end(), ',', ' ');
        for (const std::string& permission : permissions)
            if (granted.find(" " + permission + " ") == std::string::npos)
                return {};
    }
    // A missing field reads as an empty string, so an answer without a token ends as a refusal.
    const std::string& token = fields["access_token"];
    // The state ties the answer to the request that was sent. Encoding leaves letters, digits and
    // the listed marks as they are, so a token that comes out changed holds something else and is
    // refused.
    return fields["state"] == state && encodeUriComponent(token, TOKEN_MARKS) == token ? token : "";
}

} // namespace

bool SocialClient::isAvailable() const
{
    return !appId_.empty() && !socialSiteAddress().empty() && !socialApiAddress().empty();
}

std::unique_ptr<LoginView> SocialClient::login(std::span<const std::string_view> permissions,
                                               std::optional<Viewport> viewport, Callback<bool> onDone)
{
    // Made afresh for each login, so an answer to an earlier one does not match.
    const std::string state = unguessable();
    const UrlVariables query{{"client_id", appId_},
                             {"response_type", "token"},
                             {"scope", fmt::to_string(fmt::join(permissions, ","))},
                             {"state", state}};
    // The answer comes after this call has returned, when the caller's span may no longer be
    // valid, so the names are copied.
    const std::vector<std::string> asked(permissions.begin(), permissions.end());
    const auto onAnswer = [this, state, asked, onDone = std::move(onDone)](const std::string& answer) {
        // A refused login also clears a token kept from before, as the result is stored even when
        // empty.
        token_ = grantedToken(answer, state, asked);
        onDone(hasToken());
    };
    return platform().login().show({withQuery(socialSiteAddress() + "/dialog/oauth", query), channelUrl_, viewport},
                                   Callback<std::string>(this, onAnswer));
}

void SocialClient::postPhoto(const Photo& photo, Callback<bool> onDone)
{
    // Each post has a boundary of its own.
    FormData form(unguessable());
    form.addText("message", photo.message);
    form.addText("fileName", photo.fileName);
    form.addFile("image", photo.fileName, "image/jpeg",
                 platform().codec().encodeJpeg(photo.image.pixels(), JPEG_QUALITY));

    HttpRequest request{.timeout = POST_TIMEOUT};
    form.putInto(request);
    // The post counts as good only if the reply's object holds an id; the HTTP status is not asked
    // here.
    send("/me/photos", std::move(request),
         [onDone = std::move(onDone)](const HttpReply& reply) { onDone(objectIn(reply).contains("id")); });
}

void SocialClient::listAlbums(Callback<std::vector<Album>> onDone)
{
    send("/me/albums", {.timeout = ALBUMS_TIMEOUT}, [onDone = std::move(onDone)](const HttpReply& reply) {
        nlohmann::json document = objectIn(reply);
        std::vector<Album> albums;
        // Without a "data" member this yields null, which loops no times, and the list stays
        // empty.
        for (const auto& entry : document["data"])
            albums.push_back({textMember(entry, "name"), textMember(entry, "link")});
        onDone(std::move(albums));
    });
}

void SocialClient::send(std::string_view path, HttpRequest request, std::function<void(const HttpReply&)> onReply)
{
    request.url = socialApiAddress().append(path);
    request.headers.emplace_back("Authorization", "Bearer " + token_);
    const auto arrived = [this, onReply = std::move(onReply)](const HttpReply& reply) {
        // The token goes before the caller hears of the reply, so that a handler asking hasToken
        // already gets false and can ask for a new login.
        if (reply.status == UNAUTHORISED)
            token_.clear();
        onReply(reply);
    };
    fetch(std::move(request), {this, arrived});
}

} // namespace glimmora
