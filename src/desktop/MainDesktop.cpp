/*
 * Chooses the desktop's classes and settings, picks the storage class by whether there is a host
 * page, and then runs the common start-up.
 */
#include "desktop/MainDesktop.h"

#include "capture/alignment/FaceTemplate.h"
#include "capture/alignment/Stencil.h"
#include "capture/saving/Desktop.h"
#include "desktop/gui/GUI.h"
#include "foundation/storage/DataIOLocal.h"
#include "foundation/storage/DataIOPHP.h"
#include "foundation/storage/NetData.h"
#include "foundation/tracking/TrackingController.h"
#include "platform/Options.h"
#include "platform/Platform.h"

namespace glimmora {

void MainDesktop::init()
{
    GlobalSettings& settings = globalSettings();
    settings.guiClass = classOf<GUI>;
    settings.stencilClass = classOf<Stencil>;
    settings.faceTemplateClass = classOf<FaceTemplate>;
    settings.saveImgClass = Desktop::save;
    settings.autoShowLifestyle = true;

    if (platform().hostPage()) {
        NetData::ioClass = classOf<DataIOPHP>;
    } else {
        NetData::ioClass = classOf<DataIOLocal>;
        settings.removeSeeMoreModelsButton = true; // all it does is to scroll the page
    }

    // With an empty account no TrackingController is created here.
    if (const std::string& account = platform().options().analyticsAccount; !account.empty())
        add<TrackingController>(account);
    // Comes last, so that everything chosen above is in place before the common start-up runs.
    Main::init();
}

} // namespace glimmora
