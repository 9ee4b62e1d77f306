#pragma once

#include "desktop/songs/TrackVO.h"
#include "foundation/events/ContentEvent.h"
#include "foundation/events/NavigationEvent.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Sprite.h"

namespace glimmora {

class CaptureButtons;
class CaptureMenus;
class CaptureModule;
class FacebookController;
class GenericPreloader;
class IntroAnim;
class Navigation;
class ShareModule;
class SliderModule;
class TextIconButton;
class TrackListing;

/// The widgets above the 3D view, and the changes from one screen to the next. What the user asks for goes up to the
/// GUI as a NavigationEvent. Delays are in seconds.
///
/// A subclass may build widgets of its own in `init`; every operation passes over those that are then missing.
class GUILayer : public Sprite {
public:
    GUILayer();

    /// The spinner in the middle. Every layer has one.
    std::shared_ptr<GenericPreloader> preloaderAnim;

    /// The layer passes on the intro's ContentEvent::ANIMATED_IN after the one, and its ANIMATED_OUT after the other.
    virtual void showIntro(double delay = 0);
    virtual void hideIntro(double delay = 0);
    /// Brings in the widgets of the present mode.
    void animateIn(double delay = 0);
    virtual void resize(double width, double height);
    /// Shows the lifestyle of that key as the active one.
    virtual void changeActiveSection(std::string_view key);

    /// Whether the user's own face is on show.
    bool isCustomFaceMode() const { return isCustomFaceMode_; }
    void setIsCustomFaceMode(bool on);

    virtual void addTrack(const TrackVO& entry);
    virtual void clearAllTracks();
    virtual void showTrackListing(double delay = 0);
    void hideTrackListing(double delay = 0);
    void onPlayTrack(const NavigationEvent& event);

    void showSitePreloader(double delay = 0);
    void hideSitePreloader(double delay = 0);
    void showPreloader(double delay = 0);
    void hidePreloader(double delay = 0);
    virtual void showSeeMore();
    virtual void hideSeeMore();

    /// Hears every click within a capture menu.
    void listenToVisualize(Callback<const MouseEvent&> handler);
    void removeCamera();
    void showCaptureButtons(double delay = 0);
    void hideCaptureButtons(double delay = 0);

    virtual void setFacebookReference(std::shared_ptr<FacebookController> controller);
    void showShareButtons(double delay = 0);
    void hideShareButtons(double delay = 0);
    void showShareUpload();

protected:
    void setUp() override { init(); }
    /// Builds the desktop's widgets, all hidden.
    virtual void init();
    virtual void resetNavUI(double delay);
    virtual void updateHighlightColour();
    /// Makes the key's lifestyle the active one and gives it the highlight colour. Any other text changes neither.
    void activateLifestyle(std::string_view key);

    virtual void onAnimatedIn(const ContentEvent& event) { dispatchEvent(event); }
    virtual void onAnimatedOut(const ContentEvent& event) { dispatchEvent(event); }
    virtual void onSectionChange(const NavigationEvent& event);
    virtual void hideNavigation();
    virtual void hideSliderModule();
    virtual void hideGlimmoraUI();

    void onEnableCaptureMode();
    void onTakeASnapShot(const NavigationEvent& event);
    void onShareClickHandler(const NavigationEvent& event) { dispatchEvent(event); }
    void onShareCancelHandler(const NavigationEvent& event);
    void onRestartApp(const NavigationEvent& event);

    int activeLifeStyleIndex_;
    std::shared_ptr<SliderModule> sliderModule_;
    std::shared_ptr<CaptureButtons> captureButtons_;

private:
    void buildSeeMore();
    void buildCaptureWidgets();
    void onSeeMoreClickHandler();
    void onFullScreen();
    void onFullScreenEvent();
    void onGlimmoraHideStuff();

    std::shared_ptr<IntroAnim> introAnim_;
    std::shared_ptr<Navigation> nav_;
    std::shared_ptr<TextIconButton> seeMore_;
    std::shared_ptr<TrackListing> trackListing_;
    std::shared_ptr<CaptureMenus> visuContainer_;
    std::shared_ptr<CaptureModule> captureModule_;
    std::shared_ptr<ShareModule> share_;
    bool isCustomFaceMode_ = false;
    /// False during the intro and the face tool, when a change of lifestyle must bring nothing onto the screen.
    bool isScreenIn_ = false;
};

} // namespace glimmora
