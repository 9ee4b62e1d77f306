#pragma once

#include "foundation/tracking/TrackingObject.h"
#include "runtime/display/Sprite.h"

namespace glimmora {

/// Sends usage analytics. Putting one on the stage creates the program's tracker, in place of any earlier one;
/// until then, and without both an account and an analytics address, page views are dropped.
class TrackingController : public Sprite {
public:
    explicit TrackingController(std::string account);

    /// Sends the page view "/category/action". Nothing reports one that does not arrive.
    static void track(const TrackingObject& view);
    /// The same, in the desktop's category and in that of the phone at hand.
    static void trackWeb(std::string action);
    static void trackMobile(std::string action);

private:
    void createTracker();

    std::string account_;
};

} // namespace glimmora
