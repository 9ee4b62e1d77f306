#pragma once

#include "runtime/core/Owner.h"

#include <string>

namespace glimmora {

/// Sends page views through Matomo's HTTP tracking interface. The visitor is anonymous, and new in every run.
class MatomoTracker : public Owner {
public:
    /// `endpoint` is the address of a matomo.php, and `siteId` the account there.
    MatomoTracker(std::string endpoint, std::string siteId);

    /// `path` begins with "/" and is URI-encoded already.
    void trackPageview(const std::string& path);

private:
    std::string endpoint_;
    std::string siteId_;
    std::string visitorId_;
    int views_ = 0;
};

} // namespace glimmora
