#include "capture/sharing/UploadShareModule.h"

#include "capture/common/ServiceAddresses.h"
#include "capture/common/SharingEvent.h"
#include "foundation/events/NavigationEvent.h"
#include "platform/HostPage.h"
#include "platform/System.h"

namespace glimmora {

namespace {

constexpr int LINK_SIZE = 18;
constexpr double ROW_GAP = 14;
constexpr double BOX_LINGERS = 0.5;
/// The press that gives the field the focus also places its caret, so the selection comes a little after it.
constexpr double SELECT_DELAY = 0.05;

constexpr const char* SHARE_WINDOW = "sharer";
constexpr const char* SHARE_WINDOW_FEATURES = "width=640,height=360,top=100,left=200,directories=no,location=no,"
                                              "menubar=no,resizable=no,scrollbars=no,status=no,toolbar=no";

} // namespace

UploadShareModule::UploadShareModule(std::string link)
    : link_(std::move(link)), field_(addChild(makeLabel(link_, {.size = LINK_SIZE, .colour = WHITE})))
{
    field_->selectable = field_->mouseEnabled = true;
    field_->setAutoAlpha(0);
    field_->on(Event::FOCUS_IN, this, &UploadShareModule::onFocus);

    const auto copyUrl = row_->addButton<IconButtonRightArrow>("facebookmodule/copy");
    const auto shareLink = row_->addButton<IconButtonFacebook>("facebookmodule/share");
    const auto close = row_->addButton<IconButtonRestart>("facebookmodule/close");
    copyUrl->on(MouseEvent::CLICK, this, &UploadShareModule::copy);
    shareLink->on(MouseEvent::CLICK, this, &UploadShareModule::openSharePage);
    close->on(MouseEvent::CLICK, this, [this] { emit(NavigationEvent::TRY_AGAIN); });
    layOut();
}

void UploadShareModule::animateIn(double delay)
{
    showBox(delay);
    fadeIn(*field_, delay);
    row_->animateIn(delay + ButtonRow::STAGGER);
}

void UploadShareModule::animateOut(double delay)
{
    fadeOut(*field_, delay);
    row_->animateOut(delay + ButtonRow::STAGGER);
    hideBox(delay + BOX_LINGERS);
}

void UploadShareModule::layOut()
{
    const double width = std::max(field_->width(), row_->width());
    const double rowTop = roundHalfUp(field_->height() + ROW_GAP);
    field_->setPosition(PADDING.x + roundHalfUp((width - field_->width()) / 2), PADDING.y);
    row_->setPosition(PADDING.x + roundHalfUp((width - row_->width()) / 2), PADDING.y + rowTop);
    enclose(width, rowTop + row_->height());
}

void UploadShareModule::onFocus()
{
    copy();
    delayedCall(SELECT_DELAY, field_.get(), &TextField::selectAll);
}

void UploadShareModule::copy()
{
    platform().system().copyToClipboard(field_->text());
}

void UploadShareModule::openSharePage()
{
    const std::string site = socialSiteAddress();
    if (site.empty()) {
        emit(SharingEvent::FAILED, SharingEvent::NO_SERVICE);
        return;
    }
    const std::string address = site + "/sharer.php?u=" + link_;
    if (HostPage* page = platform().hostPage())
        page->call("window.open", {address, std::string(SHARE_WINDOW), std::string(SHARE_WINDOW_FEATURES)});
    else
        platform().system().openLink(address);
}

} // namespace glimmora
