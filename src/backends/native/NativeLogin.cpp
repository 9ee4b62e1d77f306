#include "backends/native/NativeLogin.h"

#include "backends/common/PendingLogin.h"
#include "backends/native/LoopbackRedirect.h"
#include "runtime/core/Url.h"

#include <chrono>

namespace glimmora {

namespace {

using Clock = std::chrono::steady_clock;

/// Nothing tells the program that the user has closed the browser's tab, so a login is abandoned by growing old.
constexpr std::chrono::minutes PATIENCE{10};

} // namespace

std::unique_ptr<LoginView> NativeLogin::show(LoginPage page, OnAnswer onAnswer)
{
    const std::shared_ptr<LoopbackRedirect> redirect = LoopbackRedirect::open();
    if (!redirect)
        return std::make_unique<PendingLogin>(jobs_.later(std::move(onAnswer), std::string()));

    system_.openLink(withQuery(page.url, {{"redirect_uri", redirect->address()}}));
    const auto wait = [redirect, onAnswer = std::move(onAnswer), deadline = Clock::now() + PATIENCE] {
        const std::optional<std::string> answer = redirect->poll();
        if (!answer && Clock::now() < deadline)
            return false;
        onAnswer(answer.value_or(""));
        return true;
    };
    return std::make_unique<PendingLogin>(jobs_.add(wait));
}

} // namespace glimmora
