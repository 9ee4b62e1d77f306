/*
 * Declares the native text field, which ties an element's life to that of its object.
 */
#pragma once

#include "backends/web/Script.h"
#include "platform/NativeTextInput.h"

namespace glimmora {

/// An input element over the canvas.
class WebTextInput final : public NativeTextInput {
public:
    WebTextInput(const Settings& settings, const Handlers& handlers);
    ~WebTextInput() override;

    void setText(const std::string& text) override;
    void setLook(const Look& look) override;

private:
    // Members go in reverse order, so these three outlast `script_`, to which they were handed.
    ScriptFunction onChange_;
    ScriptFunction onFocus_;
    ScriptFunction onKeyUp_;
    val script_ = newScriptObject("WebTextInput");
};

} // namespace glimmora
