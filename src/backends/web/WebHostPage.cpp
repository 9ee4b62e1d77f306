#include "backends/web/WebHostPage.h"

#include "backends/web/WebTextInput.h"

namespace glimmora {

namespace {

ScriptValue fromPage(const val& value)
{
    if (value.isNumber())
        return value.as<double>();
    if (value.isString())
        return value.as<std::string>();
    if (value.isTrue() || value.isFalse())
        return value.isTrue();
    return {};
}

struct ToPage {
    val operator()(std::monostate) const { return val::null(); }
    val operator()(const auto& value) const { return val(value); }
};

} // namespace

void WebHostPage::removeCallbacks()
{
    script_.call<void>("removeCallbacks");
    callbacks_.clear();
}

void WebHostPage::addCallback(const std::string& name, Callback callback)
{
    callbacks_.emplace_back([callback = std::move(callback)](const val& arguments) {
        std::vector<ScriptValue> values;
        for (const val& argument : emscripten::vecFromJSArray<val>(arguments))
            values.push_back(fromPage(argument));
        callback(values);
    });
    script_.call<void>("addCallback", name, callbacks_.back().value());
}

ScriptValue WebHostPage::call(const std::string& path, const std::vector<ScriptValue>& arguments)
{
    val values = val::array();
    for (const ScriptValue& argument : arguments)
        values.call<void>("push", std::visit(ToPage{}, argument));
    return fromPage(script_.call<val>("call", path, values));
}

std::unique_ptr<NativeTextInput> WebHostPage::addTextInput(NativeTextInput::Settings settings,
                                                           NativeTextInput::Handlers handlers)
{
    return std::make_unique<WebTextInput>(settings, handlers);
}

std::string WebHostPage::userAgent() const
{
    return val::global("navigator")["userAgent"].as<std::string>();
}

std::string WebHostPage::address() const
{
    return val::global("location")["href"].as<std::string>();
}

} // namespace glimmora
