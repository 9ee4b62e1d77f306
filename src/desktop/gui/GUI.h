#pragma once

#include "desktop/gui/CaptureContainer.h"
#include "desktop/gui/GUILayer.h"
#include "desktop/gui/SongLists.h"
#include "engine/scene/ISpinners.h"
#include "engine/shell/CustomVoxelEvent.h"
#include "engine/shell/IGUI.h"
#include "runtime/core/Factory.h"

namespace glimmora {

class FaceTool;
class HostPageBridge;

/// The one object through which the shell drives the interface. It holds, from bottom to top, the black curtain, the
/// screen layer and the face tool, and turns the layer's requests into actions. It is built when it reaches the stage.
class GUI : public Sprite, public IGUI, public ISpinners, public Singleton<GUI> {
public:
    explicit GUI(Factory<GUILayer> layerClass = classOf<GUILayer>);

    /// Hides the 3D view during the intro and the face tool.
    const std::shared_ptr<Shape> curtain = add<Shape>();

    void setDrawLayer(std::shared_ptr<View3D> view) override { toDraw_ = std::move(view); }
    void showIntro(double delay = 0) override;
    void hideIntro(double delay = 0) override;
    void initialSection(int index) override;
    void showCurtain(double alpha = 1);
    void hideCurtain() override { showCurtain(0); }

    void loadSongDatasByLifestyleName(const std::string& key) override;
    /// Fills the song list, starts its first song and shows it a little later. The list given last changes nothing.
    virtual void loadSongDatas(const SongList* songs);
    void showTrackListing(double delay = 0) override;
    void addTrack(const TrackVO& entry) { guiLayer_->addTrack(entry); }
    void clearAllTracks() { guiLayer_->clearAllTracks(); }
    void onPlayTrack(const NavigationEvent& event);

    void showPreloader(double delay = 0) override { guiLayer_->showPreloader(delay); }
    void hidePreloader(double delay = 0) override { guiLayer_->hidePreloader(delay); }
    void showSitePreloader(double delay = 0) override { guiLayer_->showSitePreloader(delay); }
    void hideSitePreloader(double delay = 0) override { guiLayer_->hideSitePreloader(delay); }
    void showCaptureButtons(double delay = 0) { guiLayer_->showCaptureButtons(delay); }

protected:
    /// Connects to the host page and the social network. It runs before `init`.
    virtual void setupExternal();
    virtual void init();
    virtual void resize(double width, double height);
    virtual void onSectionChange(const NavigationEvent& event) { dispatchEvent(event); }

    /// Starts a capture. The event is a click within a capture menu, or the layer's MOBILE_VISUALIZE.
    virtual void onGlimmora(const Event& event);
    /// A capture view's READY rises through the GUI to the shell by itself, after this has run.
    virtual void faceReady(const CustomVoxelEvent& event);
    virtual void faceCanceled();
    /// Pauses the music, and notes in `wasPlaying_` whether it played or was about to.
    void pauseMusic();

    virtual void onSaveToDesktop();
    virtual void onUploadToFacebook();
    virtual void onUploadShare();
    /// A fresh frame of the scene with the logo. None while the GPU context is lost.
    virtual std::shared_ptr<Picture> getSnapshot();

    std::shared_ptr<GUILayer> guiLayer_;
    std::shared_ptr<CaptureContainer> captureUIContainer_;
    std::shared_ptr<FacebookController> fb_;
    bool wasPlaying_ = false;
    Point LAST; ///< the size last given to `resize`

private:
    void followStage();
    void onIntroGone();
    void onEnabled();
    void onDisabled();
    void setDisabled(bool disabled);
    void stayDisabled();
    void switchLifestyle(std::string_view key);
    void onSeeMoreModels();

    void startFaceTool(bool camera);
    void restartGlimmora(const NavigationEvent& event);
    void dismissFaceTool();
    void removeFace();
    void onRestart();

    void onShareUploadComplete();
    void onRetryTakeASnapShot();

    Factory<GUILayer> GUILayerClass_;
    std::shared_ptr<HostPageBridge> page_; ///< none outside a web page
    std::shared_ptr<View3D> toDraw_;
    SongLists songDatasByLifestyle_;
    const SongList* lastSongsLoaded_ = nullptr;
    bool firstTime_ = true;
    bool introGone_ = false;
    bool disabled_ = false; ///< by the host page
    /// What the host page asked for during the intro.
    std::string_view waitingLifestyle_;
    std::shared_ptr<FaceTool> face_;
    std::shared_ptr<const Picture> faceForUpload_;
};

} // namespace glimmora
