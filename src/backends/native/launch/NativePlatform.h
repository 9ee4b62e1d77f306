#pragma once

#include "backends/native/NativeLogin.h"
#include "backends/native/NativeMixer.h"
#include "backends/native/NativeNetwork.h"
#include "backends/native/NativeSystem.h"
#include "backends/native/SdlCodec.h"
#include "backends/native/V4l2Cameras.h"
#include "backends/native/Window.h"
#include "backends/native/ZenityDialogs.h"
#include "platform/Options.h"
#include "platform/Platform.h"
#include "platform/PlatformClient.h"

namespace glimmora {

/// A window on a Linux desktop.
class NativePlatform final : public Platform {
public:
    /// Throws std::runtime_error, in words for the user, when the program cannot run here.
    NativePlatform(Form form, Options options);

    /// The frame loop. It returns when the window is closed or the program exits.
    void run(PlatformClient& client);

    const Options& options() const override { return options_; }
    ByteView builtIn(BuiltIn file) override { return builtIn_[static_cast<std::size_t>(file)]; }

    Surface& surface() override { return window_; }
    System& system() override { return system_; }
    Network& network() override { return network_; }
    PictureCodec& codec() override { return codec_; }
    Login& login() override { return login_; }
    Cameras& cameras() override { return cameras_; }
    Dialogs& dialogs() override { return dialogs_; }
    Mixer& mixer() override { return mixer_; }
    HostPage* hostPage() override { return nullptr; }

private:
    Options options_;
    Jobs jobs_;
    LocalFiles files_;
    std::vector<Bytes> builtIn_;
    Window window_;
    NativeSystem system_{jobs_};
    NativeNetwork network_{jobs_, files_};
    NativeMixer mixer_{network_, files_};
    SdlCodec codec_{jobs_};
    NativeLogin login_{jobs_, system_};
    V4l2Cameras cameras_;
    ZenityDialogs dialogs_{jobs_, files_};
};

} // namespace glimmora
