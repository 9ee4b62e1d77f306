/*
 * Sets its platform choices before the common start-up, reverses the camera's rotation angle after
 * it, and on deactivation lets the music pause before any exit.
 */
#include "mobile/MainMobileAndroid.h"

#include "mobile/player/chooser/PlayerSelectorAndroid.h"
#include "platform/System.h"

namespace glimmora {

void MainMobileAndroid::init()
{
    GlobalSettings& settings = globalSettings();
    settings.isIOs = false;
    settings.playerSelectorClass = classOf<PlayerSelectorAndroid>;
    MainMobile::init();
    settings.cameraRotateAngle *= -1;
}

void MainMobileAndroid::deactivate()
{
    MainMobile::deactivate();
    if (globalSettings().exitable)
        platform().system().exit();
}

} // namespace glimmora
