#pragma once

#include "platform/Pending.h"

#include <functional>
#include <optional>
#include <string>

namespace glimmora {

/// A part of the stage, in its units.
struct Viewport {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Viewport&) const = default;
};

struct LoginPage {
    /// An OAuth authorisation address with its query, to which the service adds the `redirect_uri`.
    std::string url;
    /// Where a login in a web page returns to. Empty means "channel.php" beside that page.
    std::string channelUrl;
    /// In a web page, embeds the login there instead of opening a pop-up.
    std::optional<Viewport> viewport;
};

/// A login that is on show. Destroying it takes it down.
class LoginView : public Pending {
public:
    /// Moves an embedded login.
    virtual void setViewport(const Viewport&) {}
};

/// Shows another site's login page and brings back its answer. In a window that is done in the system's browser.
class Login {
public:
    /// Is given what follows the "#" of the address that the login returned to: a secret, and one whose `state` is
    /// still to be checked. That is empty when the login was abandoned or could not be shown.
    using OnAnswer = std::function<void(std::string)>;

    virtual ~Login() = default;

    /// `onAnswer` comes once. A pop-up needs the user's recent gesture.
    [[nodiscard]] virtual std::unique_ptr<LoginView> show(LoginPage page, OnAnswer onAnswer) = 0;
};

} // namespace glimmora
