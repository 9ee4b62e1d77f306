#pragma once

#include "foundation/events/ContentEvent.h"
#include "foundation/view/IContent.h"
#include "runtime/display/Sprite.h"

namespace glimmora {

/// The base of views. A view overrides the operations that it has a use for; calling any other throws.
class ContentBase : public Sprite, public IContent {
public:
    void init(const ContentOptions& options = {}) override;
    void resize(int width, int height) override;
    void animateIn(double duration = DURATION, double delay = 0) override;
    void animateOut(double duration = DURATION, double delay = 0) override;
    void destroy() override;

protected:
    virtual void initialized() { emit(ContentEvent::INIT); }
    virtual void animatedIn() { emit(ContentEvent::ANIMATED_IN); }
    virtual void animatedOut() { emit(ContentEvent::ANIMATED_OUT); }
};

} // namespace glimmora
