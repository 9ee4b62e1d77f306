/*
 * Creates a capture menu for each title, right-aligned at x = 0, and reaches them by lifestyle
 * index. show() leaves the other menus as they are, so a change of lifestyle needs hide() first.
 */
#include "desktop/gui/CaptureMenus.h"

#include "capture/views/GlimmoraImageCaptureUI.h"
#include "engine/assets/Assets.h"
#include "foundation/config/Lifestyle.h"
#include "foundation/events/NavigationEvent.h"

namespace glimmora {

namespace {

// The order matters, for show() uses the lifestyle's index as the position in this list.
constexpr std::array<std::string_view, LIFESTYLE_COUNT> TITLES{"_Glimmora_arvello", "_Glimmora_tessmar",
                                                               "_Glimmora_kindro", "_Glimmora_voskel"};

} // namespace

CaptureMenus::CaptureMenus()
{
    for (const std::string_view title : TITLES) {
        const auto menu = visualizeArray_.emplace_back(add<GlimmoraImageCaptureUI>(Assets::get(title)));
        // A menu whose bounds end at 180 is placed at -180, so its right edge falls on 0.
        menu->setX(-roundHalfUp(menu->localBounds().right()));
        relay(*menu, NavigationEvent::VISUALIZE);
    }
}

void CaptureMenus::show(int lifestyle, double delay)
{
    // An index outside the list throws; a negative one becomes a huge unsigned number and throws
    // too.
    visualizeArray_.at(static_cast<std::size_t>(lifestyle))->animateIn(delay);
}

void CaptureMenus::hide()
{
    // No record of the open menu is needed, since one that is not animated in ignores the call.
    for (const auto& menu : visualizeArray_)
        menu->animateOut();
}

void CaptureMenus::removeCamera()
{
    for (const auto& menu : visualizeArray_)
        menu->removeCamera();
}

void CaptureMenus::updateHighlightColour(Rgb colour)
{
    for (const auto& menu : visualizeArray_)
        menu->updateHighlightColour(colour);
}

} // namespace glimmora
