#pragma once

#include "engine/scene/ISpinners.h"
#include "foundation/config/GlobalSettings.h"
#include "support/AppTest.h"

#include <fmt/core.h>

namespace glimmora {

/// Notes what the spinners are told, such as "hide site 0.5".
class SpinnerLog : public ISpinners {
public:
    std::vector<std::string> spinnerCalls;
    bool siteSpinnerTurning = false;

    void showPreloader(double delay) override { note("show", delay); }
    void hidePreloader(double delay) override { note("hide", delay); }
    void showSitePreloader(double delay) override
    {
        siteSpinnerTurning = true;
        note("show site", delay);
    }
    void hideSitePreloader(double delay) override
    {
        siteSpinnerTurning = false;
        note("hide site", delay);
    }

private:
    void note(const char* call, double delay) { spinnerCalls.push_back(fmt::format("{} {}", call, delay)); }
};

/// A run with a configuration but without a shell.
class SceneTest : public AppTest {
protected:
    GlobalSettings configuration;
    ScriptedNetwork& network = machine.network();
};

} // namespace glimmora
