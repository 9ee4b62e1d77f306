#pragma once

#include "backends/web/WebCameras.h"
#include "backends/web/WebCodec.h"
#include "backends/web/WebDialogs.h"
#include "backends/web/WebHostPage.h"
#include "backends/web/WebLogin.h"
#include "backends/web/WebMixer.h"
#include "backends/web/WebNetwork.h"
#include "backends/web/WebSurface.h"
#include "backends/web/WebSystem.h"
#include "platform/Options.h"
#include "platform/Platform.h"

namespace glimmora {

/// An element of a web page. It lasts as long as the page, through any number of runs of the program.
class WebPlatform final : public Platform {
public:
    explicit WebPlatform(Form form);

    const Options& options() const override { return options_; }
    ByteView builtIn(BuiltIn file) override { return builtIn_[static_cast<std::size_t>(file)]; }

    WebSurface& surface() override { return surface_; }
    WebSystem& system() override { return system_; }
    Network& network() override { return network_; }
    PictureCodec& codec() override { return codec_; }
    Login& login() override { return login_; }
    Cameras& cameras() override { return cameras_; }
    Dialogs& dialogs() override { return dialogs_; }
    Mixer& mixer() override { return mixer_; }
    WebHostPage* hostPage() override { return &hostPage_; }

private:
    Options options_;
    std::vector<Bytes> builtIn_;
    PageFiles files_;
    WebSurface surface_;
    WebSystem system_{[this](auto work) { return network_.later(std::move(work)); }};
    WebNetwork network_{files_};
    WebMixer mixer_{files_};
    /// The page has no thread to spare: a picture is decoded in a turn of its own.
    WebCodec codec_{[this](auto decode, auto answer) {
        return network_.later([decode = std::move(decode), answer = std::move(answer)] { answer(decode()); });
    }};
    WebLogin login_{surface_};
    WebCameras cameras_;
    WebDialogs dialogs_{files_};
    WebHostPage hostPage_;
};

} // namespace glimmora
