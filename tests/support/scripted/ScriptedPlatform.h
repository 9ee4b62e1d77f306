#pragma once

#include "backends/common/StbCodec.h"
#include "backends/common/WorkApart.h"
#include "platform/Options.h"
#include "platform/Platform.h"
#include "support/scripted/ScriptedCameras.h"
#include "support/scripted/ScriptedDialogs.h"
#include "support/scripted/ScriptedHostPage.h"
#include "support/scripted/ScriptedLogin.h"
#include "support/scripted/ScriptedMixer.h"
#include "support/scripted/ScriptedNetwork.h"
#include "support/scripted/ScriptedSurface.h"
#include "support/scripted/ScriptedSystem.h"

namespace glimmora {

/// A machine that does what a test says, when the test says so.
class ScriptedPlatform final : public Platform {
public:
    Jobs jobs;
    Options settings;
    /// None unless a test puts the program in a page: `machine.page.emplace()`.
    std::optional<ScriptedHostPage> page;

    const Options& options() const override { return settings; }
    ByteView builtIn(BuiltIn file) override;

    ScriptedSurface& surface() override { return surface_; }
    ScriptedSystem& system() override { return system_; }
    ScriptedNetwork& network() override { return network_; }
    PictureCodec& codec() override { return codec_; }
    ScriptedLogin& login() override { return login_; }
    ScriptedCameras& cameras() override { return cameras_; }
    ScriptedDialogs& dialogs() override { return dialogs_; }
    ScriptedMixer& mixer() override { return mixer_; }
    ScriptedHostPage* hostPage() override { return page ? &*page : nullptr; }

private:
    ScriptedSurface surface_;
    ScriptedSystem system_{jobs};
    ScriptedNetwork network_{jobs, system_};
    /// Decodes apart as the window does, but answers at the next turn whatever the machine's load.
    StbCodec codec_{[this](auto decode, auto answer) {
        return decodeApart(jobs, AnswerAt::NextTurn, std::move(decode), std::move(answer));
    }};
    ScriptedLogin login_{jobs};
    ScriptedCameras cameras_;
    ScriptedDialogs dialogs_{jobs, network_};
    ScriptedMixer mixer_;
};

} // namespace glimmora
