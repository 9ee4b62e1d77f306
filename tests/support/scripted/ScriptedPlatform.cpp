/*
 * Loads each built-in file on first use and keeps it for the whole process, so views outlive the
 * platform that asked.
 */
#include "support/scripted/ScriptedPlatform.h"

#include "support/scripted/Files.h"

namespace glimmora {

ByteView ScriptedPlatform::builtIn(BuiltIn file)
{
    static std::array<Bytes, BUILT_IN_PATHS.size()> contents;
    const auto index = static_cast<std::size_t>(file);
    if (contents[index].empty())
        contents[index] = siteFile(BUILT_IN_PATHS[index]);
    return contents[index];
}

} // namespace glimmora
