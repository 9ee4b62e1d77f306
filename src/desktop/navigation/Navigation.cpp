/*
 * Runs a row of lifestyle buttons and the title above them as a request and answer with the host.
 * A click or the idle timer goes through pick(), which locks the pointer out and emits the wanted
 * key. The host answers with updateButtons(), which swaps the titles, and the new title's
 * ANIMATED_IN lifts the lock. Buttons and titles share one index, so both vectors must be filled
 * in the same order.
 */
#include "desktop/navigation/Navigation.h"

#include "audio/MusicPlayer.h"
#include "capture/common/Pointer.h"
#include "desktop/navigation/Column.h"
#include "desktop/navigation/NavigationButton.h"
#include "desktop/navigation/NavigationDivider.h"
#include "foundation/config/GlobalSettings.h"
#include "foundation/content/LifeStyleState.h"
#include "foundation/events/NavigationEvent.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "toolkit/common/InterfaceSound.h"
#include "toolkit/transitions/NavigationTitle.h"

namespace glimmora {

namespace {

constexpr std::array<std::string_view, LIFESTYLE_COUNT> TITLES{"_NavArvelloTitle", "_NavTessmarTitle",
                                                               "_NavKindroTitle", "_NavVoskelTitle"};
constexpr double BUTTON_Y = Column::NAVIGATION_HEIGHT - NavigationButton::SIZE;
// The last button ends flush with the column: (166 - 19) / 3 = 49 puts the buttons at 0, 49, 98
// and 147.
constexpr double BUTTON_PITCH = (Column::WIDTH - NavigationButton::SIZE) / (LIFESTYLE_COUNT - 1);
constexpr double DIVIDER_Y = BUTTON_Y - Column::GAP - 1;
constexpr double DIVIDER_DELAY = 0.2, STAGGER = 0.05;

} // namespace

// The configured section is clamped because selectIndex() reads the vectors with at(), which
// throws on a bad index.
Navigation::Navigation()
    : divider_(add<NavigationDivider>()),
      selectedIndex_(std::clamp(globalSettings().initSection, 0, LIFESTYLE_COUNT - 1))
{
    divider_->setY(DIVIDER_Y);
    for (int index = 0; index < LIFESTYLE_COUNT; ++index)
        addLifestyle(index);
    graphics().hitRect({0, 0, Column::WIDTH, Column::NAVIGATION_HEIGHT});
    // Stays locked until the first title has animated in.
    setLocked(true);

    once(Event::ADDED_TO_STAGE, this, [this] {
        stage()->on(MouseEvent::MOUSE_MOVE, this, &Navigation::armIdleTimer);
        armIdleTimer();
    });
}

void Navigation::addLifestyle(int index)
{
    // The number of titles so far serves as the index, so lifestyles must be added in ascending
    // order from 0.
    const auto title = add<NavigationTitle>(Assets::get(TITLES.at(titles_.size())).create());
    title->on(ContentEvent::ANIMATED_IN, this, [this] { setLocked(false); });
    titles_.push_back(title);

    const auto button = add<NavigationButton>(lifestyleAt(index).colour);
    button->index = index;
    button->setPosition(index * BUTTON_PITCH, BUTTON_Y);
    button->on(MouseEvent::CLICK, this, [this, index] { pick(index); });
    buttons_.push_back(button);
}

void Navigation::animateIn(double delay)
{
    // Only the change from hidden to shown animates; a repeated call just plays the sound.
    if (!std::exchange(shown_, true)) {
        // Picks up an index that updateButtons() stored while hidden.
        selectIndex(selectedIndex_);
        currentTitle_->animateIn(delay);
        divider_->animateIn(delay + DIVIDER_DELAY);
        for (const auto& button : buttons_)
            button->animateIn(delay + button->index * STAGGER);
    }
    delayedCall(delay, this, [] { playSound("intro_arvello.aif", 1); });
}

void Navigation::animateOut(double delay)
{
    // Past this point the selected button and title are set, since animateIn() selects them
    // whenever it sets the flag.
    if (!std::exchange(shown_, false))
        return;
    selectedButton_->setSelected(false);
    currentTitle_->animateOut(delay);
    divider_->animateOut(delay + DIVIDER_DELAY);
    for (const auto& button : buttons_)
        button->animateOut(delay + button->index * STAGGER);
}

// Does not switch off the button selected before; the caller does that first, as updateButtons()
// and animateOut() do.
void Navigation::selectIndex(int index)
{
    const auto place = static_cast<std::size_t>(index);
    currentTitle_ = titles_.at(place).get();
    selectedButton_ = buttons_.at(place).get();
    selectedButton_->setSelected(true);
    selectedIndex_ = index;
}

void Navigation::updateButtons(int index)
{
    // The index is stored before either test, so a call while hidden still counts.
    if (std::exchange(selectedIndex_, index) == index || !shown_)
        return;
    selectedButton_->setSelected(false);
    currentTitle_->animateOut();
    selectIndex(index);
    currentTitle_->animateIn();
}

void Navigation::showPreloader(double delay)
{
    if (selectedButton_)
        selectedButton_->showPreloader(delay);
}

void Navigation::hidePreloader(double delay)
{
    for (const auto& button : buttons_)
        button->hidePreloader(delay);
}

void Navigation::pick(int index)
{
    if (index == selectedIndex_)
        return;
    setLocked(true);
    emit(NavigationEvent::SECTION_CHANGE, lifestyleAt(index).key);
}

void Navigation::setLocked(bool locked)
{
    takePointer(*this, !locked);
}

void Navigation::armIdleTimer()
{
    idleTimer_.schedule(globalSettings().idleDuration, this, &Navigation::onIdle);
}

void Navigation::onIdle()
{
    // Armed again before the test, so the timer keeps running while no music plays.
    armIdleTimer();
    // Steps on from the active lifestyle and wraps: after index 3 comes 0.
    if (MusicPlayer::singleton->playing())
        pick((LifeStyleState::activeIndex + 1) % LIFESTYLE_COUNT);
}

} // namespace glimmora
