#pragma once

#include "capture/social/FacebookController.h"

namespace glimmora {

class Stage;

/// The phone's controller: the login is embedded in the stage, and a post has a short caption and no album step.
class FacebookMobileController : public FacebookController {
public:
    /// None means the program's own stage.
    explicit FacebookMobileController(const Stage* stage = nullptr);

    void login() override;
    void upload(const std::shared_ptr<const Picture>& picture) override { post(std::string(MESSAGE), picture.get()); }

    /// Keeps a login that is on show below the top of a stage of that size.
    void resize(double width, double height);
    /// Takes the login down. No event follows.
    void close();

protected:
    void handleUpload(bool posted) override;
    void handleLogin(bool granted) override;

private:
    /// The room above the login, for the button that cancels it.
    static constexpr int OFFSET = 100;

    static Viewport viewportFor(double width, double height) { return {0, OFFSET, width, height - OFFSET}; }

    const Stage* stage_;
};

} // namespace glimmora
