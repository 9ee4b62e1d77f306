/*
 * Places two words side by side as one button, each with a glow in its own colour.
 */
#include "mobile/menu/MenuTextButton.h"

#include "toolkit/common/Label.h"

namespace glimmora {

namespace {

constexpr int TEXT_SIZE = 70;
constexpr double GLOW_ALPHA = 0.2, GLOW_BLUR = 15;

} // namespace

MenuTextButton::MenuTextButton(std::string_view firstWord, Rgb colour, std::string_view secondWord)
{
    // The inner call comes first: it puts the first word at 0 and returns its end, say 140, as the
    // x of the second.
    addWord(secondWord, WHITE, addWord(firstWord, colour, 0));
    setupHit();
}

double MenuTextButton::addWord(std::string_view word, Rgb colour, double x)
{
    const auto label = addChild(makeLabel(word, {.size = TEXT_SIZE, .colour = colour, .weight = Weight::Book}));
    label->setX(x);
    label->setGlow({.colour = colour, .alpha = GLOW_ALPHA, .blurX = GLOW_BLUR, .blurY = GLOW_BLUR});
    return x + label->textWidth();
}

} // namespace glimmora
