/*
 * Keeps `exitable` off while a library photo is picked, and turns it back on once, at whichever
 * comes first of finishing, stopping or destruction.
 */
#include "capture/sources/FaceUploadMobile.h"

#include "foundation/config/GlobalSettings.h"

namespace glimmora {

FaceUploadMobile::FaceUploadMobile()
{
    globalSettings().exitable = false;
}

void FaceUploadMobile::stop()
{
    FaceUpload::stop();
    allowExit();
}

OpenDialog FaceUploadMobile::dialog() const
{
    OpenDialog picker = FaceUpload::dialog();
    picker.photoLibrary = true;
    return picker;
}

void FaceUploadMobile::finished(bool ok)
{
    FaceUpload::finished(ok);
    allowExit();
}

void FaceUploadMobile::allowExit()
{
    // The exchange makes every later call do nothing, and the destructor may run when the settings
    // no longer exist.
    if (std::exchange(forbidsExit_, false) && GlobalSettings::singleton)
        globalSettings().exitable = true;
}

} // namespace glimmora
