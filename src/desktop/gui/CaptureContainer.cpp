/*
 * Wraps an outgoing view in a glitch effect and removes the wrapper when the effect has ended, so
 * the view stays on screen while it breaks up.
 */
#include "desktop/gui/CaptureContainer.h"

#include "capture/common/Pointer.h"
#include "foundation/events/ContentEvent.h"
#include "toolkit/transitions/DisplacementGlitchEffect.h"

namespace glimmora {

void CaptureContainer::dismiss(std::shared_ptr<DisplayObject> view)
{
    const auto transition = add<DisplacementGlitchEffect>(std::move(view));
    takePointer(*transition, false);
    transition->once(ContentEvent::ANIMATED_OUT, this, &CaptureContainer::faceRemoved);
    transition->animateIn(0, 0);
    transition->animateOut();
}

void CaptureContainer::faceRemoved(const Event& event)
{
    // The target is the wrapper that has finished, so dismissals that overlap each remove their
    // own.
    removeChild(static_cast<DisplayObject&>(*event.target()));
}

} // namespace glimmora
