/*
 * Mirrors the canvas's size and context state into fields, and sets its cursor.
 */
#include "backends/web/WebSurface.h"

#include <array>
#include <utility>

namespace glimmora {

WebSurface::WebSurface(Form form) : form_(form)
{
    refresh();
}

void WebSurface::refresh()
{
    const val canvas = host()["canvas"];
    size_ = surfaceSize(form_, canvas["width"].as<int>(), canvas["height"].as<int>(), script_["density"].as<double>());
    hasContext_ = script_["hasContext"].as<bool>();
}

void WebSurface::setCursor(Cursor cursor)
{
    // The cursor's enum value is the index here, so the names must keep the enum's order.
    constexpr std::array NAMES{"default", "pointer", "text", "none"};
    if (std::exchange(cursor_, cursor) != cursor)
        host()["canvas"]["style"].set("cursor", NAMES[static_cast<std::size_t>(cursor)]);
}

} // namespace glimmora
