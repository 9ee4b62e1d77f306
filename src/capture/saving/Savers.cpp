#include "capture/saving/Desktop.h"
#include "capture/saving/DesktopMobile.h"
#include "runtime/core/Run.h"

namespace glimmora {

namespace {

std::optional<SaveTarget> fileDialog, photoLibrary;
const ResetAfterRun reset{[] {
    fileDialog.reset();
    photoLibrary.reset();
}};

} // namespace

SaveTarget& Desktop::fr()
{
    return fileDialog ? *fileDialog : fileDialog.emplace(&Dialogs::save);
}

SaveTarget& DesktopMobile::roll()
{
    return photoLibrary ? *photoLibrary : photoLibrary.emplace(&Dialogs::addToPhotoLibrary);
}

} // namespace glimmora
