#pragma once

#include "capture/common/SharingEvent.h"
#include "capture/social/SocialClient.h"
#include "runtime/core/EventDispatcher.h"

#include <array>

namespace glimmora {

/// Logs the user in to the social network, posts a snapshot and then opens the album that it has gone to.
///
/// It sends Event::INIT in its first frame and after every login, whatever came of that, and Event::COMPLETE after a
/// good post. A login or a post that fails sends SharingEvent::FAILED; that of a login comes just before its INIT.
class FacebookController : public EventDispatcher {
public:
    /// A subclass that passes false calls `initClient` itself.
    explicit FacebookController(bool initNow = true);

    /// Does nothing when logged in. With no service set it fails at once, and no INIT follows.
    virtual void login() { showLogin({}); }
    /// Without a picture or a login, the post fails in the next frame.
    virtual void upload(const std::shared_ptr<const Picture>& picture);
    virtual bool isLoggedIn() const { return loggedIn_; }
    /// Whether the build has been given a social network at all.
    bool isAvailable() const { return client_->isAvailable(); }

protected:
    static constexpr std::string_view MESSAGE = "TARVEX® glimmora Yourself";
    static constexpr std::string_view FILE_NAME = "tarvex";
    static constexpr std::array<std::string_view, 2> PERMISSIONS{"publish_stream", "user_photos"};

    virtual void fbInit(bool loggedIn);
    virtual void handleUpload(bool posted);
    virtual void handleLogin(bool granted);

    void initClient(std::string channelUrl);
    /// Takes down a login that is still on show.
    void showLogin(std::optional<Viewport> viewport);
    void post(std::string message, const Picture* picture);
    void reportFailure(std::string_view reason);

    const std::string APP_ID;
    /// The brand's product page.
    const std::string APP_ORIGIN;
    bool loggedIn_ = false;
    /// The login that is on show, if one is.
    std::unique_ptr<LoginView> view_;

private:
    std::string channelUrl() const;
    void openAlbum(const std::vector<SocialClient::Album>& albums);

    std::shared_ptr<SocialClient> client_;
};

} // namespace glimmora
