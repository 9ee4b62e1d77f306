/*
 * Builds two labelled buttons with a separator between them, and fits the result to a screen. The
 * separator's height sets the row that each label is centred in, and each part's x follows from
 * the widths before it.
 */
#include "capture/views/CaptureRow.h"

#include "engine/assets/Assets.h"
#include "foundation/content/Content.h"
#include "toolkit/common/Label.h"
#include "toolkit/touch/MobileIconButton.h"

namespace glimmora {
namespace {

constexpr LabelStyle TEXT{.size = 50, .colour = WHITE, .weight = Weight::Book};
constexpr double TEXT_GAP = 14, SEPARATOR_GAP = 18, SHRUNK_MARGIN = 20;
/// Without the toolbar the texts may lie over a white photo.
constexpr GlowFilter SHADOW{.colour = BLACK, .alpha = 0.8, .blurX = 10, .blurY = 10, .strength = 2};

/// Its origin is at the top of a row of that height.
std::shared_ptr<ButtonBase> makeButton(const CaptureRow::Entry& entry, double rowHeight)
{
    const bool plain = entry.icon.empty();
    const std::shared_ptr<ButtonBase> button =
        plain ? make<ButtonBase>() : make<MobileIconButton>(Assets::get(entry.icon));
    const double textX = plain ? 0 : button->width() + TEXT_GAP;
    const auto label = button->addChild(makeLabel(Content::text(entry.text), TEXT));
    label->setPosition(textX, roundHalfUp((rowHeight - label->height()) / 2));
    label->setGlow(SHADOW);
    // Taken once the label is in place, so that the gap between icon and text can be tapped too.
    button->graphics().hitRect(button->localBounds());
    button->setAutoAlpha(1);
    return button;
}

} // namespace

CaptureRow::CaptureRow(const Entry& left, const Entry& right)
{
    const auto separator = addChild(Assets::get("_MobileFaceCapSeparator").create());
    left_ = addChild(makeButton(left, separator->height()));
    right_ = addChild(makeButton(right, separator->height()));
    separator->setX(roundHalfUp(left_->width() + SEPARATOR_GAP));
    right_->setX(separator->x() + separator->width() + SEPARATOR_GAP);
}

void CaptureRow::place(double screenWidth, double middle)
{
    // A row 600 wide on a screen of 320 gets the scale (320 - 20) / 600 = 0.5, which leaves 10 on
    // either side. A screen of 20 or less is passed over, as its scale would be zero or negative.
    if (width() > screenWidth && screenWidth > SHRUNK_MARGIN)
        setScale((screenWidth - SHRUNK_MARGIN) / localBounds().width);
    // The local bounds know nothing of the scale, so their centre has to be scaled before it is
    // subtracted.
    setPosition(roundHalfUp((screenWidth - width()) / 2), roundHalfUp(middle - localBounds().centre().y * scaleY()));
}

} // namespace glimmora
