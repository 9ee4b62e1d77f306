/*
 * Drives an input element in script, which reports edits, focus and released keys through three
 * functions that this object owns.
 */
#include "backends/web/WebTextInput.h"

namespace glimmora {

// Each handler is copied into its function, so `handlers` need not outlive this call.
WebTextInput::WebTextInput(const Settings& settings, const Handlers& handlers)
    : onChange_([tell = handlers.onChange](const val& arguments) { tell(arguments[0].as<std::string>()); }),
      onFocus_([tell = handlers.onFocus](const val& arguments) { tell(arguments[0].isTrue()); }),
      onKeyUp_([tell = handlers.onKeyUp](const val& arguments) { tell(arguments[0].as<unsigned>()); })
{
    script_.call<void>("open", settings.name, settings.allCapitals, settings.returnKeyLabel);
    script_.call<void>("connect", onChange_.value(), onFocus_.value(), onKeyUp_.value());
}

WebTextInput::~WebTextInput()
{
    // This runs before the members are destroyed, so the element is removed while the functions it
    // calls still exist.
    script_.call<void>("remove");
}

void WebTextInput::setText(const std::string& text)
{
    script_.call<void>("setText", text);
}

void WebTextInput::setLook(const Look& look)
{
    script_.call<void>("setBox", look.x, look.y, look.width, look.height, look.fontSize);
    script_.call<void>("setPaint", look.visible, look.colour);
}

} // namespace glimmora
