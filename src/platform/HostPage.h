#pragma once

#include "platform/NativeTextInput.h"

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace glimmora {

using ScriptValue = std::variant<std::monostate, bool, double, std::string>;

/// The script bridge to the web page that embeds the program. Values cross it as data, never as script text.
class HostPage {
public:
    using Callback = std::function<void(const std::vector<ScriptValue>&)>;

    virtual ~HostPage() = default;

    /// Offers the page a function of that name.
    virtual void addCallback(const std::string& name, Callback callback) = 0;

    /// Calls the page's function at a dotted path from its window, such as "doScroll" or "window.open".
    /// With "name=" before the path, the page keeps the result under that name. A missing function gives nothing.
    virtual ScriptValue call(const std::string& path, const std::vector<ScriptValue>& arguments = {}) = 0;

    /// Lays an input element over the program's canvas.
    [[nodiscard]] virtual std::unique_ptr<NativeTextInput> addTextInput(NativeTextInput::Settings settings,
                                                                        NativeTextInput::Handlers handlers) = 0;

    virtual std::string userAgent() const = 0;
    virtual std::string address() const = 0;
};

} // namespace glimmora
