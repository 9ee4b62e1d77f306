/*
 * Builds concrete labelled buttons by pairing an icon with a text from Content, and keeps the
 * full-screen button's icon and text in step.
 */
#include "toolkit/buttons/TextIconButtons.h"

#include "foundation/content/Content.h"
#include "toolkit/buttons/IconButtons.h"

namespace glimmora {
namespace {

/// The full-screen icon has no height to centre a label on.
constexpr Point FULL_SCREEN_LABEL{1, -2};

// The text names the action on offer, not the state: true gives the way out.
std::string fullScreenText(bool fullScreen)
{
    return Content::text(fullScreen ? "exitfullscreen" : "gotofullscreen");
}

} // namespace

RestartButton::RestartButton() : TextIconButton(make<IconButtonLeftArrow>(), makeLabel(Content::text("face/restart")))
{
}

ContinueButton::ContinueButton()
    : TextIconButton(make<IconButtonRightArrow>(), makeLabel(Content::text("face/next")), false)
{
}

SeeMoreModelsButton::SeeMoreModelsButton()
    : TextIconButton(make<IconButtonDownArrow>(), makeLabel(Content::text("more")))
{
}

FullScreenButton::FullScreenButton() : TextIconButton(make<IconButtonFullScreen>(), makeLabel(fullScreenText(false))) {}

void FullScreenButton::setIsFullScreen(bool fullScreen)
{
    icon().setIsFullScreen(fullScreen);
    label_->setText(fullScreenText(fullScreen));
}

void FullScreenButton::init(bool iconFirst)
{
    // The base must run first: it places the label from the icon's height of 0, and the fixed
    // position then replaces that. In its container at x 23 the label ends up at 24.
    TextIconButton::init(iconFirst);
    label_->setPosition(FULL_SCREEN_LABEL.x, FULL_SCREEN_LABEL.y);
}

} // namespace glimmora
