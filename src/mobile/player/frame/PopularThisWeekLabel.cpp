/*
 * Draws a strip of fixed height with one line of text. The constructor places the text once, and
 * each resize repaints the black ground and the rule along its top edge to the new width.
 */
#include "mobile/player/frame/PopularThisWeekLabel.h"

#include "foundation/content/Content.h"
#include "mobile/player/common/PlayerLook.h"

namespace glimmora {
namespace {

constexpr int TEXT_SIZE = 32;

} // namespace

PopularThisWeekLabel::PopularThisWeekLabel()
{
    const auto text =
        addChild(makePlayerLabel("/ " + Content::text("mobile/musicplayer/popularthisweek"), TEXT_SIZE, PLAYER_BLUE));
    placeLine(*text, PLAYER_MARGIN, HEIGHT / 2);
}

void PopularThisWeekLabel::resize(int width, int)
{
    const double across = width;
    graphics().clear().fillRect({0, 0, across, HEIGHT}, BLACK).fillRect({0, 0, across, 1}, PLAYER_RULE);
}

} // namespace glimmora
