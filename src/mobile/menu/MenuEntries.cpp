/*
 * Builds a tappable entry from a content text and fades it in or out through one shared pending
 * call, so the latest request wins even if an earlier one had the longer delay.
 */
#include "mobile/menu/MenuEntries.h"

#include "foundation/content/Content.h"
#include "toolkit/common/Fade.h"
#include "toolkit/common/Label.h"

namespace glimmora {

namespace {

constexpr LabelStyle STYLE{.size = 58, .colour = WHITE, .weight = Weight::Book, .letterSpacing = 1};

} // namespace

MenuEntry::MenuEntry(std::string_view contentPath)
{
    addChild(makeLabel("", STYLE))->setHtmlText(Content::text(contentPath));
    setupHit();
}

void MenuEntry::animateIn(double delay)
{
    fade_.schedule(delay, this, [this] { fadeIn(*this); });
}

void MenuEntry::animateOut(double delay)
{
    fade_.schedule(delay, this, [this] { fadeOut(*this); });
}

} // namespace glimmora
