#pragma once

#include "support/EventLog.h"
#include "support/Finding.h"
#include "support/scripted/Files.h"
#include "support/scripted/ScriptedApp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace glimmora {

/// The fixture of every test that needs a running application. The test fails if it leaves an error unclaimed.
class AppTest : public testing::Test, public ScriptedApp {
protected:
    ~AppTest() override;

    /// Claims the errors that have been reported since the last call.
    std::vector<std::string> takeErrors();

    /// Draws a frame into build/screens/<name>.png. `./test screens` runs the suites whose names end in "Screens".
    Picture saveScreen(const std::string& name);
};

} // namespace glimmora
