#pragma once

#include "backends/web/PageFiles.h"
#include "backends/web/Script.h"
#include "platform/Dialogs.h"

namespace glimmora {

/// File inputs, downloads and a dialog element. A page is never told what became of a download: it counts as saved.
class WebDialogs final : public Dialogs {
public:
    explicit WebDialogs(PageFiles& files) : files_(files) {}

    PendingPtr open(OpenDialog dialog, std::function<void(std::vector<PickedFile>)> onPicked) override;
    PendingPtr save(std::string defaultName, Bytes content, OnSaved onSaved) override;
    PendingPtr addToPhotoLibrary(std::string name, Bytes content, OnSaved onSaved) override;
    PendingPtr alert(Alert alert, std::function<void(std::optional<int>)> onAnswer) override;

private:
    PageFiles& files_;
    val script_ = newScriptObject("WebDialogs");
};

} // namespace glimmora
