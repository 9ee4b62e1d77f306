#pragma once

#include "backends/web/Script.h"
#include "platform/HostPage.h"

#include <list>

namespace glimmora {

class WebHostPage final : public HostPage {
public:
    /// The page's calls wait again, for the next run of the program.
    void removeCallbacks();

    void addCallback(const std::string& name, Callback callback) override;
    ScriptValue call(const std::string& path, const std::vector<ScriptValue>& arguments) override;
    std::unique_ptr<NativeTextInput> addTextInput(NativeTextInput::Settings settings,
                                                  NativeTextInput::Handlers handlers) override;
    std::string userAgent() const override;
    std::string address() const override;

private:
    val script_ = newScriptObject("WebHostPage");
    std::list<ScriptFunction> callbacks_;
};

} // namespace glimmora
