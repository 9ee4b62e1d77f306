/*
 * Builds the side menu's rows once, slides the whole menu in and out, and turns taps into events.
 * The rows sit in one block that is scaled as a unit to the stage. Entries wired through
 * onDelayedTap share one pending action, while discarding and switching act at once. The personal
 * entries have two states: showDiscardButton swaps the two photo entries for the discard entry,
 * and onDiscard swaps them back.
 */
#include "mobile/menu/MenuMobile.h"

#include "capture/views/GlimmoraImageCaptureUI.h"
#include "engine/assets/Assets.h"
#include "engine/shell/Main.h"
#include "foundation/content/Content.h"
#include "foundation/content/LifeStyleState.h"
#include "foundation/text/Strings.h"
#include "foundation/tracking/TrackingController.h"
#include "foundation/view/DisplayUtils.h"
#include "mobile/common/PhoneLayout.h"
#include "mobile/menu/MenuEntries.h"
#include "mobile/menu/MenuTextButton.h"
#include "runtime/tween/Tween.h"
#include "toolkit/common/Label.h"
#include "toolkit/touch/ButtonTimeOut.h"

namespace glimmora {

namespace {

// The rows' tops, in the units of their block.
constexpr std::array<double, LIFESTYLE_COUNT> LIFESTYLE_ROWS{37, 131, 226, 321};
constexpr double PERSONAL_TITLE_ROW = 465, SNAP_ROW = 506, UPLOAD_ROW = 593, SWITCH_ROW = 680;
constexpr double TITLE_INDENT = 3;
constexpr LabelStyle TITLE{.size = 26, .colour = WHITE, .weight = Weight::Book, .letterSpacing = 1.2};

// The room round the block on the tallest stage; it shrinks with the stage's height.
constexpr double LEFT_MARGIN = 100, RIGHT_MARGIN = 258, VERTICAL_MARGIN = 100;

constexpr double SLIDE = 0.5;
constexpr double SNAP_RETURN_DELAY = 0.8, UPLOAD_RETURN_DELAY = 1.2, DISCARD_DELAY = 2.2;

// Quadratic easing applied twice gives quartic easing: at t = 0.5 the first pass yields 0.75 and
// the second 0.9375, which is 1 minus 0.5 to the fourth.
constexpr double quartOut(double t)
{
    return quadOut(quadOut(t));
}

} // namespace

MenuMobile::MenuMobile() : background_(addChild(Assets::get("_MobileMenuBg").create())), rows_(add<Sprite>())
{
    addTitle("mobile/lifestyle", 0);
    for (int index = 0; index < LIFESTYLE_COUNT; ++index)
        addLifestyle(index);

    addTitle("mobile/personalize", PERSONAL_TITLE_ROW);
    snap_ = addEntry<SnapAPhotoBtn>(SNAP_ROW);
    upload_ = addEntry<UploadAPhotoBtn>(UPLOAD_ROW);
    // Shares the row of the snap entry, since one of the two is faded out while the other is
    // offered.
    discard_ = addEntry<DiscardPhoto>(SNAP_ROW);
    switch_ = addEntry<SwitchPlayerBtn>(SWITCH_ROW);
    // The block keeps its size, and so its place, when the last entry moves up.
    rows_->graphics().hitRect(rows_->localBounds());

    onDelayedTap(*snap_, [this] { visualize(GlimmoraImageCaptureUI::WEBCAM, TrackingActions::TAKE_A_SNAPSHOT); });
    onDelayedTap(*upload_, [this] { visualize(GlimmoraImageCaptureUI::UPLOAD_IMAGE, TrackingActions::UPLOAD_PHOTO); });
    discard_->on(MouseEvent::CLICK, this, &MenuMobile::onDiscard);
    switch_->on(MouseEvent::CLICK, this, &MenuMobile::onSwitchPlayer);
    setVisible(false);
}

void MenuMobile::addTitle(std::string_view contentPath, double top)
{
    rows_->addChild(makeLabel(Content::text(contentPath), TITLE))->setPosition(TITLE_INDENT, top);
}

void MenuMobile::addLifestyle(int index)
{
    const std::string displayName = LifeStyleState::displayName(index);
    auto words = split(displayName, ' ');
    // A one-word name gets an empty second word and words after the second are dropped, so
    // words[1] can be read below.
    words.resize(2);
    const auto entry = rows_->add<MenuTextButton>(words[0], lifestyleAt(index).colour, words[1]);
    entry->setY(LIFESTYLE_ROWS[static_cast<std::size_t>(index)]);
    onDelayedTap(*entry, [this, index] { emit(NavigationEvent::SECTION_CHANGE, lifestyleAt(index).key); });
}

template <class Entry>
std::shared_ptr<MenuEntry> MenuMobile::addEntry(double top)
{
    auto entry = rows_->add<Entry>();
    entry->setY(top);
    return entry;
}

void MenuMobile::onDelayedTap(Sprite& entry, std::function<void()> action)
{
    entry.on(MouseEvent::CLICK, this,
             [this, action = std::move(action)] { action_.schedule(ButtonTimeOut::DELAY, this, action); });
}

void MenuMobile::resize(int width, int height)
{
    graphics().clear().fillRect({0, 0, 1.0 * width, 1.0 * height}, BLACK);
    background_->setWidth(width);
    background_->setHeight(height);

    const double unit = height / TALLEST_STAGE;
    DisplayUtils::fit(*rows_, toInt(width - (LEFT_MARGIN + RIGHT_MARGIN) * unit),
                      toInt(height - 2 * VERTICAL_MARGIN * unit));
    // The height is read after the fit, which has just scaled the block; the other way round it
    // would be centred by its old size.
    rows_->setPosition(LEFT_MARGIN * unit, (height - rows_->height()) / 2);
    // A closed menu is parked one stage width to the left, so a wider stage after a turn does not
    // bring its edge into view.
    if (!open_)
        setX(-width);
}

void MenuMobile::animateIn(double, double)
{
    open_ = mouseChildren = true;
    setVisible(true);
    // Overwriting also drops a slide out that is still running, and with it the step that would
    // hide the menu.
    tween(*this, SLIDE).x(0).ease(quartOut).overwrite(Overwrite::All);
}

void MenuMobile::animateOut(double, double)
{
    open_ = mouseChildren = false;
    tween(*this, SLIDE).x(-width()).ease(quartOut).overwrite(Overwrite::All).then(this, [this] { setVisible(false); });
}

void MenuMobile::showDiscardButton()
{
    snap_->animateOut();
    upload_->animateOut();
    // The discard entry takes 506 and the two photo entries leave 593 free, so the switch entry
    // moves up from 680 to 593.
    switch_->setY(UPLOAD_ROW);
    discard_->animateIn(DISCARD_DELAY);
}

void MenuMobile::visualize(std::string_view source, const char* pageView)
{
    emit(NavigationEvent::MOBILE_VISUALIZE, source);
    TrackingController::trackMobile(pageView);
}

void MenuMobile::onSwitchPlayer()
{
    emit(SWITCH_PLAYER);
    TrackingController::trackMobile(TrackingActions::SWITCH_PLAYER);
}

void MenuMobile::onDiscard()
{
    discard_->animateOut();
    snap_->animateIn(SNAP_RETURN_DELAY);
    upload_->animateIn(UPLOAD_RETURN_DELAY);
    switch_->setY(SWITCH_ROW);
    Main::singleton->disposeCustomFace();
    TrackingController::trackMobile(TrackingActions::DISPOSE_FACE);
}

} // namespace glimmora
