/*
 * Reads the page's options as strings and takes over the built-in files.
 */
#include "backends/web/launch/WebPlatform.h"

namespace glimmora {

WebPlatform::WebPlatform(Form form) : surface_(form)
{
    for (const OptionField& field : OPTION_FIELDS)
        if (const val value = host()["options"][field.name]; value.isString() || value.isNumber())
            options_.*field.member = value.call<std::string>("toString");

    // `builtIn` looks files up by enum value, so these paths must keep the order of BuiltIn.
    for (const char* path : BUILT_IN_PATHS)
        builtIn_.push_back(bytesFromScript(host()["builtIn"][path]));
    host().delete_("builtIn");
}

} // namespace glimmora
