/*
 * Drives the social client through login, post and album, and turns its callbacks into events. The
 * constructor or a subclass must call initClient before anything else, since the other methods use
 * the client it makes. Login ends in handleLogin and a post in handleUpload, both virtual so that
 * a subclass can change what follows. Failures pass through reportFailure, which also brings
 * loggedIn_ back in line with the client's token.
 */
#include "capture/social/FacebookController.h"

#include "capture/common/ServiceAddresses.h"
#include "foundation/content/LifeStyleState.h"
#include "foundation/text/Strings.h"
#include "platform/HostPage.h"
#include "platform/Options.h"
#include "platform/System.h"
#include "runtime/core/Url.h"
#include "runtime/tween/DelayedCall.h"

#include <fmt/format.h>

#include <algorithm>

namespace glimmora {

namespace {

constexpr std::string_view BRAND = "tarvex";

// An id in the content wins over the one in the build's options, which serves only when the
// content's is empty.
std::string applicationId()
{
    const std::string id = Content::text("facebookid");
    return id.empty() ? platform().options().socialAppId : id;
}

} // namespace

FacebookController::FacebookController(bool initNow) : APP_ID(applicationId()), APP_ORIGIN(Content::text("facebookurl"))
{
    if (initNow)
        initClient(channelUrl());
}

void FacebookController::upload(const std::shared_ptr<const Picture>& picture)
{
    post(fmt::format("{} {}/ {}™", MESSAGE, publicServerAddress(), LifeStyleState::getActiveLifeStyle()),
         picture.get());
}

void FacebookController::fbInit(bool loggedIn)
{
    loggedIn_ = loggedIn;
    emit(Event::INIT);
}

void FacebookController::handleUpload(bool posted)
{
    // A good post is not yet the end: COMPLETE waits for the album list. A list that fails arrives
    // empty, and COMPLETE still follows, because the photo is already posted.
    if (posted)
        client_->listAlbums({this, &FacebookController::openAlbum});
    else
        reportFailure(SharingEvent::NOT_POSTED);
}

void FacebookController::handleLogin(bool granted)
{
    // The answer has come, so the login view goes before any listener hears of it.
    view_ = nullptr;
    if (granted)
        loggedIn_ = true;
    else
        reportFailure(SharingEvent::NOT_LOGGED_IN);
    emit(Event::INIT);
}

void FacebookController::initClient(std::string channelUrl)
{
    client_ = make<SocialClient>(APP_ID, std::move(channelUrl));
    // Put off because this runs inside a constructor: listeners can be added first, and fbInit
    // then reaches a subclass's override, which a virtual call from the base constructor would
    // not.
    delayedCall(0, this, [this] { fbInit(client_->hasToken()); });
}

void FacebookController::showLogin(std::optional<Viewport> viewport)
{
    if (loggedIn_)
        return;
    if (!isAvailable())
        return reportFailure(SharingEvent::NO_SERVICE);
    view_ = client_->login(PERMISSIONS, viewport, {this, &FacebookController::handleLogin});
}

void FacebookController::post(std::string message, const Picture* picture)
{
    // The failure is put off too, so that upload returns before handleUpload runs, just as with a
    // real request.
    if (!picture || !client_->hasToken())
        return delayedCall(0, this, [this] { handleUpload(false); });
    client_->postPhoto({std::move(message), std::string(FILE_NAME), *picture},
                       {this, &FacebookController::handleUpload});
}

void FacebookController::reportFailure(std::string_view reason)
{
    // With a token that has run out, the next try must begin with a login.
    loggedIn_ = client_->hasToken();
    // With no service set, that is the reason reported, whatever the caller gave.
    emit(SharingEvent::FAILED, isAvailable() ? reason : SharingEvent::NO_SERVICE);
}

std::string FacebookController::channelUrl() const
{
    const HostPage* page = platform().hostPage();
    std::string address = page ? page->address() : APP_ORIGIN;
    // A slash in the query or the fragment is no folder's.
    address = address.substr(0, address.find_first_of("?#"));
    if (const std::size_t slash = address.rfind('/'); slash != std::string::npos && slash > 0)
        address.erase(slash);
    // The page's file name gives way to the channel page beside it: /app/index.html?next=/a/b
    // becomes /app/channel.php.
    return address + "/channel.php";
}

void FacebookController::openAlbum(const std::vector<SocialClient::Album>& albums)
{
    const auto album = std::find_if(albums.begin(), albums.end(), [](const SocialClient::Album& candidate) {
        return lowerCase(candidate.name).find(BRAND) != std::string::npos;
    });
    // The link comes unchecked from the service, so only a web address is handed to the system.
    // Without a matching album nothing opens.
    if (album != albums.end() && isWebAddress(album->link))
        platform().system().openLink(album->link);
    emit(Event::COMPLETE);
}

} // namespace glimmora
