/*
 * Declares dialogs that do not block: a request returns a PendingPtr, and the answer comes through
 * a callback that a job in the shared Jobs calls.
 */
#pragma once

#include "backends/common/Jobs.h"
#include "backends/native/ChildProcess.h"
#include "backends/native/LocalFiles.h"
#include "platform/Dialogs.h"

namespace glimmora {

/// Each dialog is a zenity process, which the frame loop looks in on.
class ZenityDialogs final : public Dialogs {
public:
    ZenityDialogs(Jobs& jobs, LocalFiles& files) : jobs_(jobs), files_(files) {}

    PendingPtr open(OpenDialog dialog, std::function<void(std::vector<PickedFile>)> onPicked) override;
    PendingPtr save(std::string defaultName, Bytes content, OnSaved onSaved) override;
    PendingPtr addToPhotoLibrary(std::string name, Bytes content, OnSaved onSaved) override;
    PendingPtr alert(Alert alert, std::function<void(std::optional<int>)> onAnswer) override;

private:
    PendingPtr show(ChildProcess::Command options, std::function<void(const ChildProcess::Result&)> onClosed);

    // Both must outlive this object. The job that open() leaves behind points to this object, so
    // it must not run once the object is gone.
    Jobs& jobs_;
    LocalFiles& files_;
};

} // namespace glimmora
