#pragma once

#include "foundation/config/Lifestyle.h"
#include "foundation/view/ContentBase.h"
#include "runtime/tween/DelayedCall.h"

namespace glimmora {

class MenuEntry;

/// The side menu: the four lifestyles, and under them the entries for the user's face and the music source. It starts
/// hidden in its open position, and sends SECTION_CHANGE, MOBILE_VISUALIZE and SWITCH_PLAYER.
class MenuMobile : public ContentBase, public LifestyleKeys {
public:
    static constexpr Event::Type SWITCH_PLAYER{"SWITCH_PLAYER"};

    MenuMobile();

    void resize(int width, int height) override;
    /// It slides in from the left and out to the left, at once and at its own pace.
    void animateIn(double duration = DURATION, double delay = 0) override;
    void animateOut(double duration = DURATION, double delay = 0) override;
    /// Offers to discard the user's face, in place of the two entries that make one.
    void showDiscardButton();

private:
    void addTitle(std::string_view contentPath, double top);
    void addLifestyle(int index);
    template <class Entry>
    std::shared_ptr<MenuEntry> addEntry(double top);
    /// A tap on the entry acts once its glow has been seen, unless another such entry is tapped meanwhile.
    void onDelayedTap(Sprite& entry, std::function<void()> action);

    void visualize(std::string_view source, const char* pageView);
    void onSwitchPlayer();
    void onDiscard();

    std::shared_ptr<Sprite> background_;
    std::shared_ptr<Sprite> rows_;
    std::shared_ptr<MenuEntry> snap_;
    std::shared_ptr<MenuEntry> upload_;
    std::shared_ptr<MenuEntry> discard_;
    std::shared_ptr<MenuEntry> switch_;
    PendingCall action_;
    bool open_ = true;
};

} // namespace glimmora
