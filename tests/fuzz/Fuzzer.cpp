// libFuzzer's way in to the reader that GLIMMORA_READER names.

#include "foundation/config/GlobalSettings.h"
#include "fuzz/Readers.h"
#include "support/scripted/ScriptedApp.h"

#include <fmt/core.h>

#include <cstdlib>

namespace glimmora {
namespace {

Reader chosenReader()
{
    const char* wanted = std::getenv("GLIMMORA_READER");
    std::string names;
    for (const Reader& reader : allReaders()) {
        if (wanted && reader.name == wanted)
            return reader;
        names += " " + reader.name;
    }
    fmt::print(stderr, "Set GLIMMORA_READER to one of:{}\n", names);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Reader reader = chosenReader();
    static ScriptedApp app;
    static GlobalSettings configuration;
    reader.read({data, size});
    // An exception that left a handler has only been reported.
    if (const auto& errors = app.machine.system().errors; !errors.empty())
        throw std::logic_error(errors.front());
    return 0;
}

} // namespace glimmora
