#pragma once

#include "platform/NativeTextInput.h"

namespace glimmora {

/// A device's text input, in which a test types by calling the handlers.
class ScriptedTextInput final : public NativeTextInput {
public:
    /// `latest` points to this input for as long as it exists.
    ScriptedTextInput(Settings settings, Handlers handlers, ScriptedTextInput*& latest)
        : settings(std::move(settings)), handlers(std::move(handlers)), latest_(latest)
    {
        latest_ = this;
    }
    ~ScriptedTextInput() override
    {
        if (latest_ == this)
            latest_ = nullptr;
    }

    Settings settings;
    Handlers handlers;
    std::string text;
    Look look;

    void setText(const std::string& value) override { text = value; }
    void setLook(const Look& value) override { look = value; }

private:
    ScriptedTextInput*& latest_;
};

} // namespace glimmora
