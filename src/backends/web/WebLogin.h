#pragma once

#include "backends/web/Script.h"
#include "platform/Login.h"
#include "platform/Surface.h"

namespace glimmora {

/// A pop-up, or a frame over the canvas. The channel page at its end posts the answer back.
class WebLogin final : public Login {
public:
    explicit WebLogin(const Surface& surface) : surface_(surface) {}

    std::unique_ptr<LoginView> show(LoginPage page, OnAnswer onAnswer) override;

private:
    /// Left, top, width and height, in hundredths of the canvas.
    val percentages(const Viewport& viewport) const;

    const Surface& surface_;
};

} // namespace glimmora
