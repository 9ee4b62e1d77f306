#pragma once

#include "platform/Login.h"
#include "platform/Network.h"
#include "runtime/core/Callback.h"

#include <span>

namespace glimmora {

class Picture;

/// Speaks to the social network: OAuth's implicit grant for the login, and then its graph API.
/// The token is kept here alone, in memory, and leaves only in a request's header.
class SocialClient : public Owner {
public:
    struct Photo {
        std::string message;
        std::string fileName;
        const Picture& image;
    };

    struct Album {
        std::string name;
        std::string link; ///< as the service gave it, unchecked
    };

    /// Without a channel page a login in a web page returns to the one beside that page.
    explicit SocialClient(std::string appId, std::string channelUrl = {})
        : appId_(std::move(appId)), channelUrl_(std::move(channelUrl))
    {
    }

    /// Whether the build has been given the network's addresses and an application id.
    bool isAvailable() const;
    /// False again once the network has turned the token down.
    bool hasToken() const { return !token_.empty(); }

    /// Reports whether the user has granted all of the permissions. The login lasts as long as the view is kept.
    [[nodiscard]] std::unique_ptr<LoginView> login(std::span<const std::string_view> permissions,
                                                   std::optional<Viewport> viewport, Callback<bool> onDone);

    void postPhoto(const Photo& photo, Callback<bool> onDone);
    /// Reports none if the request fails.
    void listAlbums(Callback<std::vector<Album>> onDone);

private:
    void send(std::string_view path, HttpRequest request, std::function<void(const HttpReply&)> onReply);

    std::string appId_;
    std::string channelUrl_;
    std::string token_;
};

} // namespace glimmora
