/*
 * Sends page views through one tracker shared by the whole program. A controller creates it on
 * reaching the stage, and the static functions use whichever was made last.
 */
#include "foundation/tracking/TrackingController.h"

#include "foundation/config/GlobalSettings.h"
#include "foundation/tracking/MatomoTracker.h"
#include "platform/Options.h"
#include "runtime/core/Url.h"

namespace glimmora {

namespace {

std::shared_ptr<MatomoTracker> tracker;
const ResetAfterRun reset{[] { tracker = nullptr; }};

} // namespace

TrackingController::TrackingController(std::string account) : account_(std::move(account))
{
    on(Event::ADDED_TO_STAGE, this, &TrackingController::createTracker);
}

void TrackingController::createTracker()
{
    const std::string& endpoint = platform().options().analyticsUrl;
    // Assigns in either case, so a controller without an account or endpoint also removes an
    // earlier tracker.
    tracker = endpoint.empty() || account_.empty() ? nullptr : make<MatomoTracker>(endpoint, account_);
}

void TrackingController::track(const TrackingObject& view)
{
    // The parts are encoded separately, so a slash inside an action becomes %2F and does not add a
    // path segment.
    if (tracker)
        tracker->trackPageview('/' + encodeUriComponent(view.category) + '/' + encodeUriComponent(view.action));
}

void TrackingController::trackWeb(std::string action)
{
    track({TrackingCategories::TARVEX_GLIMMORA_WEB, std::move(action)});
}

void TrackingController::trackMobile(std::string action)
{
    // Any device that is not iOS is counted as Android.
    const bool isIOs = globalSettings().isIOs;
    track({isIOs ? TrackingCategories::TARVEX_GLIMMORA_IOS : TrackingCategories::TARVEX_GLIMMORA_ANDROID,
           std::move(action)});
}

} // namespace glimmora
