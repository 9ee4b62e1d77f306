/*
 * Lets the embedding page and the visualiser call each other: the constructor registers three
 * named callbacks, whose calls end in the owner's handlers. Between disabling and enabling it
 * holds a DrawingPause, which also marks the disabled state.
 */
#include "desktop/gui/HostPageBridge.h"

#include "foundation/config/Lifestyle.h"

namespace glimmora {

namespace {

// Index 0 is page number 1. Both directions use this conversion, so they cannot count differently.
ScriptValue pageNumber(int index)
{
    return index + 1.0;
}

} // namespace

HostPageBridge::HostPageBridge(HostPage& page, Handlers handlers) : page_(page), handlers_(std::move(handlers))
{
    page.addCallback("enableVisualizer", Callback<Arguments>(this, &HostPageBridge::enableVisualizer));
    page.addCallback("disableVisualizer", Callback<Arguments>(this, &HostPageBridge::disableVisualizer));
    page.addCallback("switchVisualizer", Callback<Arguments>(this, &HostPageBridge::switchVisualizer));
}

void HostPageBridge::scrollToModels(int index)
{
    page_.call("doScroll", {pageNumber(index), true});
}

void HostPageBridge::enableVisualizer()
{
    // The pause ends before the handler runs, and the handler is called even if nothing was
    // disabled.
    disabled_.reset();
    handlers_.onEnable();
}

void HostPageBridge::disableVisualizer()
{
    if (disabled_)
        return;
    disabled_.emplace();
    handlers_.onDisable();
}

void HostPageBridge::switchVisualizer(Arguments arguments)
{
    for (int index = 0; index < LIFESTYLE_COUNT; ++index) {
        if (!arguments.empty() && arguments.front() == pageNumber(index))
            handlers_.onSwitch(lifestyleAt(index).key);
    }
}

} // namespace glimmora
