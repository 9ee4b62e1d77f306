#pragma once

#include "backends/common/Jobs.h"
#include "platform/Login.h"
#include "platform/System.h"

namespace glimmora {

/// A login in the system's browser, which returns to a port of this machine that is open for that login alone.
class NativeLogin final : public Login {
public:
    NativeLogin(Jobs& jobs, System& system) : jobs_(jobs), system_(system) {}

    std::unique_ptr<LoginView> show(LoginPage page, OnAnswer onAnswer) override;

private:
    Jobs& jobs_;
    System& system_;
};

} // namespace glimmora
