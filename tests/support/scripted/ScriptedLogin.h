#pragma once

#include "backends/common/PendingLogin.h"
#include "runtime/core/Url.h"
#include "support/scripted/Question.h"

namespace glimmora {

/// A login page that stays open until the test answers for the user: `login.grant()`, `login.abandon()`.
class ScriptedLogin final : public Login {
public:
    static constexpr const char* TOKEN = "token-of-the-test";

    explicit ScriptedLogin(Jobs& jobs) : pages(jobs) {}

    /// A page's viewport follows the program's changes.
    Question<LoginPage, std::string> pages;

    /// A variable in the query of the page that was shown last.
    std::string variable(std::string_view name) const
    {
        const std::string& url = pages.asked.at(pages.asked.size() - 1).url;
        for (const auto& [key, value] : decodeVariables(url.substr(url.find('?') + 1)))
            if (key == name)
                return value;
        return {};
    }

    /// Answers the page that is open as a sound service would.
    void grant() { pages.answer(encodeVariables({{"access_token", TOKEN}, {"state", variable("state")}})); }
    void abandon() { pages.answer(""); }

    std::unique_ptr<LoginView> show(LoginPage page, OnAnswer onAnswer) override
    {
        const auto move = [this, index = pages.asked.size()](const Viewport& to) { pages.asked[index].viewport = to; };
        return std::make_unique<PendingLogin>(pages.ask(std::move(page), std::move(onAnswer)), move);
    }
};

} // namespace glimmora
