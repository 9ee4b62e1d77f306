/*
 * Creates the sprite hidden, so parts added to it stay unseen until a fade.
 */
#include "toolkit/common/Fade.h"

#include "runtime/display/Sprite.h"

namespace glimmora {

std::shared_ptr<Sprite> addHiddenContainer(Sprite& parent)
{
    auto container = parent.add<Sprite>();
    container->setAutoAlpha(0);
    return container;
}

} // namespace glimmora
