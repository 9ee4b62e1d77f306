/*
 * Turns the test application into a phone by setting its screen, tween overwriting, flavour,
 * stencil class and camera rotation to the phone's values.
 */
#include "capture/face/FaceTest.h"

#include "capture/alignment/StencilMobile.h"

namespace glimmora {

void FaceTest::becomePhone(int width, int height)
{
    usePhone(width, height);
    Tweener::singleton->defaultOverwrite = Overwrite::Auto;
    GlobalSettings& settings = globalSettings();
    settings.flavour = Flavour::MOBILE;
    settings.stencilClass = classOf<StencilMobile>;
    settings.cameraRotate = true;
    settings.cameraRotateAngle = -PI / 2;
}

} // namespace glimmora
