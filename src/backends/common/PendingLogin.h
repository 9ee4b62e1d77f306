#pragma once

#include "platform/Login.h"

namespace glimmora {

/// A login view made of the work that waits for the answer, and of a way to move it if it can be moved.
class PendingLogin final : public LoginView {
public:
    using Move = std::function<void(const Viewport&)>;

    explicit PendingLogin(PendingPtr work, Move move = {}) : work_(std::move(work)), move_(std::move(move)) {}

    void setViewport(const Viewport& viewport) override
    {
        if (move_)
            move_(viewport);
    }

private:
    PendingPtr work_;
    Move move_;
};

} // namespace glimmora
