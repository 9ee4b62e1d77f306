/*
 * Sets the renderer's two effect flags to the given state and the camera controller to its
 * opposite; the shell must exist.
 */
#include "mobile/share/FreezeScene.h"

#include "engine/render/ParticleFieldRenderer.h"
#include "engine/scene/IControllerCustom.h"
#include "engine/shell/Main.h"

namespace glimmora {

void freezeScene(bool frozen)
{
    const Main& shell = *Main::singleton;
    shell.renderer->pauseEffects = shell.renderer->supressEffects = frozen;
    shell.cameraController->setActive(!frozen);
}

} // namespace glimmora
