#include "backends/web/Script.h"

#include "runtime/core/Errors.h"

#include <emscripten/bind.h>

#include <map>

namespace glimmora {

namespace {

std::map<int, std::shared_ptr<ScriptFunction::Handler>> handlers;
int lastId = 0;

bool callHandler(int id, val arguments)
{
    const auto found = handlers.find(id);
    if (found == handlers.end())
        return false;
    try {
        const auto handler = found->second; // it may destroy its own function
        return (*handler)(arguments);
    } catch (...) {
        reportCurrentException();
        return false;
    }
}

} // namespace

EMSCRIPTEN_BINDINGS(script)
{
    emscripten::function("callHandler", &callHandler);
}

val host()
{
    return val::module_property("host");
}

val newScriptObject(const char* className)
{
    return host()["classes"][className].new_(host());
}

val toScript(ByteView bytes)
{
    return val(emscripten::typed_memory_view(bytes.size(), bytes.data())).call<val>("slice");
}

Bytes bytesFromScript(const val& array)
{
    Bytes bytes(array["length"].as<std::size_t>());
    val(emscripten::typed_memory_view(bytes.size(), bytes.data())).call<void>("set", array);
    return bytes;
}

ScriptFunction::ScriptFunction(Handler handler) : id_(++lastId), function_(val::undefined())
{
    static const val script = newScriptObject("Script");
    handlers[id_] = std::make_shared<Handler>(std::move(handler));
    function_ = script.call<val>("functionFor", id_);
}

ScriptFunction::~ScriptFunction()
{
    handlers.erase(id_);
}

ScriptTask::ScriptTask(std::function<void(const val&)> onDone)
    : controller_(val::global("AbortController").new_()),
      onDone_([onDone = std::move(onDone)](const val& arguments) { onDone(arguments[0]); })
{
}

ScriptTask::~ScriptTask()
{
    controller_.call<void>("abort");
}

} // namespace glimmora
