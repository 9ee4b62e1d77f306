#include "backends/web/WebLogin.h"

#include "backends/common/PendingLogin.h"

namespace glimmora {

std::unique_ptr<LoginView> WebLogin::show(LoginPage page, OnAnswer onAnswer)
{
    const val script = newScriptObject("WebLogin");
    const auto move = [this, script](const Viewport& viewport) { script.call<void>("place", percentages(viewport)); };
    if (page.viewport)
        move(*page.viewport);

    const auto onDone = [onAnswer = std::move(onAnswer)](const val& answer) { onAnswer(answer.as<std::string>()); };
    return std::make_unique<PendingLogin>(
        beginScriptTask(onDone, script, "show", page.url, page.channelUrl, page.viewport.has_value()), move);
}

val WebLogin::percentages(const Viewport& viewport) const
{
    const SurfaceSize size = surface_.size();
    const double across = 100 * size.density / size.pixelWidth, down = 100 * size.density / size.pixelHeight;
    return val::array(
        std::vector{viewport.x * across, viewport.y * down, viewport.width * across, viewport.height * down});
}

} // namespace glimmora
