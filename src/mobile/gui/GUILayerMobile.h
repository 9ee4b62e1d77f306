#pragma once

#include "desktop/gui/GUILayer.h"

namespace glimmora {

class DisplacementEffect;
class GlimmoraView;
class IntroMobile;
class ISongCTA;
class MenuMobile;
class Player;
class ShareView;

/// The phone's screens, in place of the desktop's widgets. It stacks them, lays them out and takes each one's requests
/// to the next, or up to the GUI.
class GUILayerMobile : public GUILayer {
public:
    void showIntro(double delay = 0) override;
    /// Builds the music-source player, which the intro then uncovers.
    void hideIntro(double delay = 0) override;
    void resize(double width, double height) override;
    void changeActiveSection(std::string_view key) override;

    /// Fade the overlay and the song button out, and in again.
    void hide() { setHidden(true); }
    void show() { setHidden(false); }
    bool hidden() const { return hidden_; }
    /// A face has been accepted: closes the side menu, which from now on offers to discard it.
    void showAfterCustomizing();

    void setFacebookReference(std::shared_ptr<FacebookController> controller) override;

protected:
    void init() override;
    void resetNavUI(double) override {}
    void updateHighlightColour() override;
    void onSectionChange(const NavigationEvent& event) override;

private:
    void buildOverlay();
    void buildMenu();
    void buildIntro();
    void buildPlayer();
    void setHidden(bool hidden);

    void onIntroGone(const ContentEvent& event);
    void onTrackPicked();
    void onSwitchPlayer();
    void openMenu();
    void closeMenu();
    void openSharePanel();

    std::shared_ptr<GlimmoraView> overlay_;
    std::shared_ptr<MenuMobile> menu_;
    std::shared_ptr<IntroMobile> intro_; ///< until it has left
    std::shared_ptr<DisplacementEffect> logo_;
    std::shared_ptr<ShareView> shareView_;
    std::shared_ptr<ISongCTA> songCTA_;
    std::shared_ptr<Player> player_; ///< from when the intro is asked to leave
    bool hidden_ = false;
};

} // namespace glimmora
