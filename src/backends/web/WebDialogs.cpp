#include "backends/web/WebDialogs.h"

namespace glimmora {

PendingPtr WebDialogs::open(OpenDialog dialog, std::function<void(std::vector<PickedFile>)> onPicked)
{
    const auto onDone = [this, onPicked = std::move(onPicked)](const val& files) {
        std::vector<PickedFile> picked;
        for (const val& file : emscripten::vecFromJSArray<val>(files)) {
            picked.push_back({file["name"].as<std::string>(), file["url"].as<std::string>()});
            files_.admit(picked.back().url);
        }
        onPicked(std::move(picked));
    };
    return beginScriptTask(onDone, script_, "open", dialog.patterns, dialog.multiple, dialog.photoLibrary);
}

PendingPtr WebDialogs::save(std::string defaultName, Bytes content, OnSaved onSaved)
{
    const auto onDone = [onSaved = std::move(onSaved)](const val&) { onSaved(SaveOutcome::Saved); };
    return beginScriptTask(onDone, script_, "download", defaultName, toScript(content));
}

PendingPtr WebDialogs::addToPhotoLibrary(std::string name, Bytes content, OnSaved onSaved)
{
    return save(std::move(name), std::move(content), std::move(onSaved));
}

PendingPtr WebDialogs::alert(Alert alert, std::function<void(std::optional<int>)> onAnswer)
{
    const auto onDone = [onAnswer = std::move(onAnswer)](const val& index) {
        onAnswer(index.isNumber() ? std::optional(index.as<int>()) : std::nullopt);
    };
    return beginScriptTask(onDone, script_, "alert", alert.title, alert.message, val::array(alert.buttons));
}

} // namespace glimmora
