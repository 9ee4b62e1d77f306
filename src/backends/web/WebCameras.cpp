#include "backends/web/WebCameras.h"

namespace glimmora {

namespace {

class WebCameraStream final : public CameraStream {
public:
    explicit WebCameraStream(val script) : script_(std::move(script)) {}
    ~WebCameraStream() override { script_.call<void>("close"); }

    State state() const override { return static_cast<State>(script_["state"].as<int>()); }

    std::optional<Pixels> takeFrame() override
    {
        const val frame = script_.call<val>("takeFrame");
        if (frame.isUndefined())
            return std::nullopt;
        return Pixels{frame["width"].as<int>(), frame["height"].as<int>(), bytesFromScript(frame["data"])};
    }

private:
    val script_;
};

} // namespace

std::vector<CameraInfo> WebCameras::list()
{
    std::vector<CameraInfo> cameras;
    for (const val& camera : emscripten::vecFromJSArray<val>(script_.call<val>("list")))
        cameras.push_back(
            {camera["name"].as<std::string>(), static_cast<CameraPosition>(camera["position"].as<int>())});
    return cameras;
}

std::unique_ptr<CameraStream> WebCameras::open(std::size_t index, CameraMode mode)
{
    return std::make_unique<WebCameraStream>(
        script_.call<val>("open", index, mode.width, mode.height, mode.framesPerSecond));
}

} // namespace glimmora
