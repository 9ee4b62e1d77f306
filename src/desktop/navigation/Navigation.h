#pragma once

#include "foundation/config/Lifestyle.h"
#include "runtime/display/Sprite.h"
#include "runtime/tween/DelayedCall.h"

namespace glimmora {

class NavigationButton;
class NavigationDivider;
class NavigationTitle;

/// The active lifestyle's title over a row of four buttons. A click only asks, by NavigationEvent::SECTION_CHANGE;
/// the selection moves when the host calls updateButtons. While music plays and the mouse lies still, it asks for the
/// next lifestyle by itself.
class Navigation : public Sprite, public LifestyleKeys {
public:
    Navigation();

    void animateIn(double delay = 0);
    void animateOut(double delay = 0);

    /// Selects that lifestyle's button and title, without a transition or an event.
    void selectIndex(int index = 0);
    /// Moves the selection and swaps the title. While hidden, it only remembers the index for the next animateIn.
    void updateButtons(int index);

    /// The loading clip: shown on the selected button, if there is one yet, and hidden on all.
    void showPreloader(double delay = 0);
    void hidePreloader(double delay = 0);

private:
    void addLifestyle(int index);
    void pick(int index);
    void setLocked(bool locked);
    void armIdleTimer();
    void onIdle();

    std::vector<std::shared_ptr<NavigationTitle>> titles_;
    std::vector<std::shared_ptr<NavigationButton>> buttons_;
    std::shared_ptr<NavigationDivider> divider_;
    int selectedIndex_;
    // None until the first animateIn.
    NavigationButton* selectedButton_ = nullptr;
    NavigationTitle* currentTitle_ = nullptr;
    bool shown_ = false;
    PendingCall idleTimer_;
};

} // namespace glimmora
