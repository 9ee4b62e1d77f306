#pragma once

#include "platform/HostPage.h"
#include "support/scripted/ScriptedTextInput.h"

#include <map>

namespace glimmora {

/// A web page that notes the program's calls, and through which a test calls the program.
class ScriptedHostPage final : public HostPage {
public:
    struct Call {
        std::string path;
        std::vector<ScriptValue> arguments;

        bool operator==(const Call&) const = default;
    };

    std::string agent = "Mozilla/5.0 (X11; Linux x86_64) Chrome/120.0 Safari/537.36";
    std::string location = "http://page.test/index.html";
    /// What the page's functions return, by path.
    std::map<std::string, ScriptValue> results;

    std::vector<Call> calls;
    std::map<std::string, Callback> callbacks;
    /// The one that was added last, while it exists.
    ScriptedTextInput* textInput = nullptr;

    /// Calls one of the program's callbacks. Throws if it has none of that name.
    void invoke(const std::string& name, const std::vector<ScriptValue>& arguments = {})
    {
        Callback(callbacks.at(name))(arguments);
    }

    void addCallback(const std::string& name, Callback callback) override { callbacks[name] = std::move(callback); }
    ScriptValue call(const std::string& path, const std::vector<ScriptValue>& arguments) override
    {
        calls.push_back({path, arguments});
        return results[path];
    }
    std::unique_ptr<NativeTextInput> addTextInput(NativeTextInput::Settings settings,
                                                  NativeTextInput::Handlers handlers) override
    {
        return std::make_unique<ScriptedTextInput>(std::move(settings), std::move(handlers), textInput);
    }
    std::string userAgent() const override { return agent; }
    std::string address() const override { return location; }
};

} // namespace glimmora
