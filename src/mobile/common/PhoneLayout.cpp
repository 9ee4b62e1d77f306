#include "mobile/common/PhoneLayout.h"

#include "engine/assets/GenericPreloader.h"

#include <algorithm>

namespace glimmora {

void placeSpinner(GenericPreloader& spinner, Point centre, double stageHeight)
{
    // Without its offset it stays put when it is scaled, and when the shell takes the offset away.
    spinner.container->setY(0);
    spinner.setPosition(centre.x, centre.y);
    spinner.setScale(1 + std::clamp((stageHeight - DESIGN_HEIGHT) / (TALLEST_STAGE - DESIGN_HEIGHT), 0.0, 1.0));
}

} // namespace glimmora
