#pragma once

#include "mobile/MainMobile.h"

namespace glimmora {

/// The entry class of the mobile build, in a web page and in a window alike.
class MainMobileAndroid : public MainMobile {
protected:
    void init() override;
    /// Also ends the application, unless it is one of its own pickers or logins that has taken the foreground.
    void deactivate() override;
};

} // namespace glimmora
