/*
 * Stacks a heading and a detail text on a card, laid out when the notice reaches the stage and
 * again at each resize. Text size depends on the flavour, and the measure, margin and gap are
 * multiples of it, so the card scales with its text. A passing notice then fades and removes
 * itself.
 */
#include "engine/shell/Notice.h"

#include "foundation/config/GlobalSettings.h"
#include "runtime/display/Stage.h"
#include "runtime/text/Font.h"
#include "runtime/tween/Tween.h"

namespace glimmora {

namespace {

constexpr double DESKTOP_TEXT_SIZE = 17, MOBILE_TEXT_SIZE = 28;
// As multiples of the text's size.
constexpr double HEADING_SIZE = 1.4, MEASURE = 32, MARGIN = 1.5, GAP = 0.7, LEADING = 0.3;

constexpr Rgb DETAIL_COLOUR = 0xB3B3B3, CARD_COLOUR = 0x161616, RULE_COLOUR = 0xFF3B30;
constexpr double RULE = 2;
constexpr double SECONDS_SHOWN = 6, FADE = 0.5;

} // namespace

Notice::Notice(Kind kind, std::string_view heading, std::string_view detail)
    : kind_(kind), textSize_(globalSettings().flavour == Flavour::MOBILE ? MOBILE_TEXT_SIZE : DESKTOP_TEXT_SIZE),
      heading_(addText(heading, Font::MEDIUM, textSize_ * HEADING_SIZE, WHITE)),
      detail_(addText(detail, Font::BOOK, textSize_, DETAIL_COLOUR))
{
    // A fatal notice catches the mouse; a passing one lets clicks through to what lies under it.
    mouseEnabled = mouseChildren = kind == Kind::Fatal;
    once(Event::ADDED_TO_STAGE, this, &Notice::appear);
}

std::shared_ptr<TextField> Notice::addText(std::string_view text, std::string_view font, double size, Rgb colour)
{
    auto field = add<TextField>();
    field->setDefaultTextFormat({.font = std::string(font),
                                 .size = size,
                                 .color = colour,
                                 .align = TextAlign::Center,
                                 .leading = size * LEADING});
    // layOut sets the width, the text wraps to it, and the height follows from the number of
    // lines.
    field->setWordWrap(true);
    field->setAutoSize(AutoSize::Left);
    field->setText(text);
    return field;
}

void Notice::appear()
{
    stage()->on(Event::RESIZE, this, &Notice::layOut);
    layOut();
    if (kind_ == Kind::Passing)
        tween(*this, FADE).fadeTo(0).delay(SECONDS_SHOWN).then(this, &Notice::removeFromParent);
}

void Notice::layOut()
{
    const Rect screen{0, 0, Stage::singleton->stageWidth(), Stage::singleton->stageHeight()};
    const double margin = textSize_ * MARGIN, gap = textSize_ * GAP;
    // At size 17 the measure is 544 on a stage 1000 wide, and 400 - 51 = 349 on one 400 wide. On a
    // stage narrower than the margins the outer max keeps it at one text size instead of going
    // negative.
    const double measure = std::max(textSize_, std::min(textSize_ * MEASURE, screen.width - 2 * margin));
    heading_->setWidth(measure);
    detail_->setWidth(measure);

    // The heights are right only after the widths are set, as those decide the wrapping.
    const double textHeight = heading_->height() + gap + detail_->height();
    const Rect text{roundHalfUp((screen.width - measure) / 2), roundHalfUp((screen.height - textHeight) / 2), measure,
                    textHeight};
    heading_->setPosition(text.x, text.y);
    detail_->setPosition(text.x, roundHalfUp(text.bottom() - detail_->height()));

    const Rect card = text.grown(roundHalfUp(margin), roundHalfUp(margin));
    // Without this each resize would draw another card over the last.
    graphics().clear();
    if (kind_ == Kind::Fatal)
        graphics().fillRect(screen, BLACK);
    graphics().fillRect(card, CARD_COLOUR).fillRect({card.x, card.y, card.width, RULE}, RULE_COLOUR);
}

} // namespace glimmora
