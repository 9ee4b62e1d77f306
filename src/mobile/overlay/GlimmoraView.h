#pragma once

#include "foundation/config/Lifestyle.h"
#include "foundation/view/ContentBase.h"
#include "runtime/display/InputEvents.h"
#include "runtime/tween/DelayedCall.h"

namespace glimmora {

class GlimmoraSectionBtn;

/// The buttons over the running visualiser. A tap becomes SHOW_MENU, SHOW_SHARE_PANEL, MOBILE_SHOW_SLIDER_MODULE or
/// SECTION_CHANGE once its glow has been seen, unless a newer tap has come by then. Only the menu's reaches the stage.
class GlimmoraView : public ContentBase, public LifestyleKeys {
public:
    static constexpr Event::Type SHOW_MENU{"SHOW MENU"}, SHOW_SHARE_PANEL{"SHOW SHARE PANEL"};

    GlimmoraView();

    /// Selects that lifestyle's button, and none for a text that is no lifestyle key.
    void updateNav(std::string_view key);
    void resize(int width, int height) override;
    /// The screen layer shows and hides the overlay as a whole.
    void animateIn(double = DURATION, double = 0) override {}
    void animateOut(double = DURATION, double = 0) override {}

private:
    template <class Handler>
    void listenTo(Sprite& button, Handler onTap);
    void actLater(std::function<void()> action);

    void onMenu();
    void onSettings(MouseEvent& tap);
    void onShare(MouseEvent& tap);
    void onLifestyle(MouseEvent& tap, std::string_view key);

    std::shared_ptr<Sprite> menuButton_;
    std::shared_ptr<Sprite> shareButton_;
    std::shared_ptr<Sprite> row_;
    std::vector<std::shared_ptr<GlimmoraSectionBtn>> sectionButtons_;
    PendingCall action_;
    /// A share tap has frozen the scene, and the share panel has not yet taken over.
    bool freezesScene_ = false;
};

} // namespace glimmora
