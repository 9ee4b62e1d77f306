#pragma once

#include "platform/Bytes.h"
#include "platform/Pending.h"

#include <emscripten/val.h>

#include <functional>
#include <string>

// Each service of the page is a C++ class and, in a .js file beside it, an exported script class of the same name.
// All of those files end up in one module, so their top-level names must differ. No script method may throw.

namespace glimmora {

using emscripten::val;

/// What the embedding script has prepared: see `host` in web/glimmora.js.
val host();
/// A new instance of an exported script class, whose constructor is given the host.
val newScriptObject(const char* className);

/// Both make a copy.
val toScript(ByteView bytes);
Bytes bytesFromScript(const val& array);

/// A script function that calls C++ for as long as this object exists, and does nothing afterwards.
/// A call that comes while the program is running is put off until it has returned, and gives nothing.
class ScriptFunction {
public:
    /// Is given the array of the arguments. What it returns is true if the program has used an event.
    using Handler = std::function<bool(const val& arguments)>;

    explicit ScriptFunction(Handler handler);
    /// For a handler that returns nothing.
    template <class Procedure, class = std::enable_if_t<std::is_void_v<std::invoke_result_t<Procedure, const val&>>>>
    explicit ScriptFunction(Procedure procedure)
        : ScriptFunction(Handler([procedure = std::move(procedure)](const val& arguments) {
              procedure(arguments);
              return false;
          }))
    {
    }
    ScriptFunction(const ScriptFunction&) = delete;
    ScriptFunction& operator=(const ScriptFunction&) = delete;
    ~ScriptFunction();

    const val& value() const { return function_; }

private:
    int id_;
    val function_;
};

/// A call of an asynchronous script method. The method gets an AbortSignal before its own arguments, which fires when
/// this is destroyed, and must not reject.
class ScriptTask : public Pending {
public:
    /// `onDone` is given what the method's promise resolves to.
    explicit ScriptTask(std::function<void(const val& result)> onDone);
    ~ScriptTask() override;

    template <class... Args>
    void begin(const val& object, const char* method, const Args&... arguments)
    {
        object.call<val>(method, controller_["signal"], arguments...).template call<void>("then", onDone_.value());
    }

private:
    val controller_;
    ScriptFunction onDone_;
};

template <class... Args>
[[nodiscard]] PendingPtr beginScriptTask(std::function<void(const val& result)> onDone, const val& object,
                                         const char* method, const Args&... arguments)
{
    auto task = std::make_unique<ScriptTask>(std::move(onDone));
    task->begin(object, method, arguments...);
    return task;
}

} // namespace glimmora
